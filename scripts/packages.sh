# shellcheck shell=bash
# The Debian 12 packages that the other scripts need. Sourced, not run.

# Every package that the configure step looks for is here, so that it reports none missing.
build_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libxkbcommon-dev libcups2-dev
  qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk)
desktop_packages=(xvfb openbox)
test_packages=(libgtest-dev libgmock-dev xdotool locales "${desktop_packages[@]}")

# Installs those of the named packages that are missing.
ensure_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Some Debian packages are missing, and installing them needs root, but sudo is not" \
        "installed. Run this script as root, or install them as root with" \
        "\"apt-get install ${missing[*]}\" and run it again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
