# shellcheck shell=bash
# Gives the script that sources it a desktop of its own until it ends: an X server without a
# screen, a window manager, and an empty home folder as the working directory.

export HOME
HOME=$(mktemp -d)
export XDG_RUNTIME_DIR=$HOME LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME QT_IM_MODULE
cd "$HOME"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT

# Repeats a command until it succeeds, for a minute at most.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(<display)
export DISPLAY
openbox --sm-disable --startup "touch $HOME/managed" >/dev/null 2>&1 &
eventually test -e managed
