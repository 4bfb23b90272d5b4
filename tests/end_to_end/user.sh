# shellcheck shell=bash
# What a user can do and see. A scenario sources this, and is run with the program and the folder
# of the observer as its arguments. Keys and clicks are real ones, sent through the X server.
set -euo pipefail
program=$1
observer=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/desktop.sh"

fail() {
  echo "FAILED: $*"
  cat scene
  exit 1
}

start() {
  : >scene
  KIT_SCENE=$HOME/scene QT_PLUGIN_PATH=$observer QT_QPA_GENERIC_PLUGINS=observer \
    ASAN_OPTIONS=detect_leaks=0 "$program" &
  process=$!
}

# shows WINDOW CONTROL [TEXT]: sets x and y. Both the window and the text may be patterns.
shows() {
  local in name text
  while IFS=$'\t' read -r in name x y text; do
    # shellcheck disable=SC2053
    [[ $in == $1 && $name == "$2" && $text == ${3-*} ]] && return 0
  done <scene
  return 1
}

# Waits until the window is the active one; the commands below then refer to it.
now_in() {
  window=$1
  eventually shows "$window" "(active)" || fail "$window did not come to the front"
}

bring_up() {
  eventually shows "$1" "$1" || fail "$1 is not open"
  xdotool search --onlyvisible --name "^$2\$" windowactivate --sync
  now_in "$1"
}

see() { eventually shows "$window" "$@" || fail "$window does not show $*"; }
press() { xdotool key --delay 30 "$@"; }
write() { xdotool type --delay 15 -- "$1"; }

click() {
  see "$1"
  xdotool mousemove "$x" "$y" click 1
}

fill() {
  click "$1"
  press ctrl+a
  write "$2"
  see "$1" "$2"
}

# choose LIST POSITION TEXT: the entry at that position, counted from 1.
choose() {
  local step
  click "$1"
  eventually shows "*" "(popup)" || fail "$1 did not drop down"
  press Home
  for ((step = 1; step < $2; ++step)); do press Down; done
  press Return
  see "$1" "$3"
}

# Expects a message box with this text, and dismisses it.
acknowledge() {
  local owner=$window
  now_in QMessageBox
  see qt_msgbox_label "$1"
  press Return
  now_in "$owner"
}

name_file() {
  local owner=$window
  now_in CommonDialog1
  write "$HOME/$1"
  see fileNameEdit "$HOME/$1"
  press Return
  now_in "$owner"
}

file_holds() {
  eventually test -s "$1" || fail "$1 was not written"
  [[ $(iconv -f GB18030 -t UTF-8 "$1") == *"$2"* ]] || fail "$1 does not hold $2"
}

has_gone() { ! kill -0 "$process" 2>/dev/null; }

ends() {
  eventually has_gone || fail "the program did not end"
  wait "$process" || fail "the program ended with status $?"
}
