# shellcheck shell=bash
# The Debian 12 packages that the other scripts need. Sourced, not run.

build_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins
  qt6-translations-l10n fonts-noto-cjk)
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

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
