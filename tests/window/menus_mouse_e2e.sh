#!/usr/bin/env bash
# The calculator in a real X server (Xvfb with openbox), driven with xdotool:
# typing and undo, the shortcuts, the clipboard both ways (read and filled
# with xclip), clicks, a drag, Shift selection, a double click and the wheel
# over the editor and over its scroll bar; then the state file saved on
# SIGTERM is read back. Every step is checked by polling the clipboard.
# Usage: menus_mouse_e2e.sh path/to/lzcalc
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
for tool in xclip python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps installs it)"; exit 1; }
done

e2e_start_session 1280x1024
e2e_start_program "$program"
window=$(e2e_window '计算器')
e2e_activate "$window"

patience=20  # seconds for each step to show
keys() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 60 "$1"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
copied() { keys ctrl+c; clipboard; }
document() { keys ctrl+a ctrl+c; clipboard; }
# Fills the clipboard from outside the calculator, as another program does,
# and waits until it is the clipboard's owner.
offers=0
offer() {
  offers=$((offers + 1))
  printf '%b' "$1" >"$E2E_WORK/offer$offers"
  e2e_background xclip -quiet -selection clipboard -i "$E2E_WORK/offer$offers"
  wait_for "$patience" output_is "$(cat "$E2E_WORK/offer$offers")" clipboard
}
# Points inside the editor, from the window's top-left: the menu bar above
# the editor is about 19 pixels high and a line about 37.
line_y() { echo $((19 + 37 * ($1 - 1) + 18)); }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The editor takes the focus just after the window shows: type until a key
# arrives, then start from an empty document.
key_arrives() {
  typed x
  [ -n "$(document)" ]
}
wait_for "$patience" key_arrives || { echo "the editor takes no keys"; exit 1; }
keys ctrl+a BackSpace

# Undo, and a second undo that redoes: 12, undo, redo, 3, undo leaves 12.
typed 12
keys ctrl+z
keys ctrl+z
typed 3
keys ctrl+z
e2e_expect "undo twice redoes" "12" "$patience" document

# Copy put the document on the clipboard; paste it at the line's end.
keys End ctrl+v
e2e_expect "paste" "1212" "$patience" document

# Text from another program, lines joined with LF.
keys End
offer 'a\nb\nc'
keys ctrl+v
e2e_expect "paste of three lines" "$(printf '1212a\nb\nc')" "$patience" document

# Clicks: right of line 1's end, the start of line 2, the middle of line 1.
click_at 330 "$(line_y 1)"
typed 9
click_at 4 "$(line_y 2)"
typed 8
click_at 40 "$(line_y 1)"
typed 7
lines=""
seven_typed() {
  lines=$(document)
  [[ "$lines" == *7* ]]
}
wait_for "$patience" seven_typed || true
first=$(printf '%s\n' "$lines" | sed -n 1p)
e2e_check "click past the end, then at a line's start" "8b" "$(printf '%s\n' "$lines" | sed -n 2p)"
e2e_check "click in the middle of a line" "1212a9" "${first//7/}"
case "$first" in 7* | *7) e2e_check "the middle click is inside the line" "inside" "at an end" ;; *) ;; esac

# A drag over line 3 selects it.
xdotool mousemove --window "$window" 4 "$(line_y 3)" mousedown 1 mousemove --window "$window" 200 "$(line_y 3)" \
  mousemove --window "$window" 330 "$(line_y 3)" mouseup 1
e2e_expect "drag selection" "c" "$patience" copied

# Shift selection from the end of line 2 back to its start.
click_at 330 "$(line_y 2)"
keys shift+Home
e2e_expect "shift selection" "8b" "$patience" copied

# A double click selects the whole line.
xdotool mousemove --window "$window" 60 "$(line_y 1)" click --repeat 2 --delay 80 1
e2e_expect "double click" "$first" "$patience" copied

# Sixty more lines (4 to 63 hold 1 to 60), then the wheel: to the top, three
# notches down over the editor, one more over the vertical scroll bar.
click_at 330 "$(line_y 3)"
offer "$(printf '\n'; seq 1 60)"
keys ctrl+v
xdotool mousemove --window "$window" 150 "$(line_y 2)" click --repeat 80 --delay 20 4
xdotool click --repeat 3 --delay 60 5
read -r width _ < <(e2e_size "$window")
xdotool mousemove --window "$window" $((width - 12)) "$(line_y 3)" click 5
# Line 5 is at the top now: the first line shown holds 2.
click_at 330 "$(line_y 1)"
keys shift+Home
e2e_expect "wheel: one line per notch, over the bar too" "2" "$patience" copied

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
state=$(python3 "$here/read_state_file.py" "$E2E_WORK/计算器.设")
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$state" "$1"; }
line_of() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])["lines"].get(sys.argv[2], ""))' "$state" "$1"; }
e2e_check "state file: the top line" "5" "$(field topLine)"
e2e_check "state file: line 1" "$first" "$(line_of 1)"
e2e_check "state file: line 3" "c" "$(line_of 3)"
e2e_check "state file: the pasted lines" "60" "$(line_of 63)"
e2e_finish
