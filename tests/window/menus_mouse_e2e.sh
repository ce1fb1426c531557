#!/usr/bin/env bash
# The calculator in a real X server (Xvfb), driven with xdotool: typing and
# undo, the shortcuts, the clipboard both ways (read and filled with xclip),
# clicks, a drag, Shift selection, a double click and the wheel over the
# editor and over its scroll bar; then the state file saved on SIGTERM is
# read back.
# Usage: menus_mouse_e2e.sh path/to/lzcalc
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xclip python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of the program in a folder of its own keeps its state file there.
cp "$program" "$work/lzcalc"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

"$work/lzcalc" 2>"$work/lzcalc.log" &
app=$!
pids+=($app)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '计算器' | head -1)
xdotool windowfocus --sync "$window"
sleep 1

failures=0
check() {  # name expected actual
  if [ "$2" == "$3" ]; then
    echo "ok   $1"
  else
    echo "FAIL $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
typed() { xdotool type --delay 60 "$1"; sleep 0.3; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# Fills the clipboard from outside the calculator, as another program does.
offer() {
  printf '%b' "$1" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}
# Points inside the editor, from the window's top-left: the menu bar above
# the editor is about 19 pixels high and a line about 37.
line_y() { echo $((19 + 37 * ($1 - 1) + 18)); }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
document() { keys ctrl+a ctrl+c; clipboard; }

# Undo, and a second undo that redoes: 12, undo, redo, 3, undo leaves 12.
typed 12
keys ctrl+z
keys ctrl+z
typed 3
keys ctrl+z
check "undo twice redoes" "12" "$(document)"

# Copy put the document on the clipboard; paste it at the line's end.
keys End ctrl+v
check "paste" "1212" "$(document)"

# Text from another program, lines joined with LF.
keys End
offer 'a\nb\nc'
keys ctrl+v
check "paste of three lines" "$(printf '1212a\nb\nc')" "$(document)"

# Clicks: right of line 1's end, the start of line 2, the middle of line 1.
click_at 330 "$(line_y 1)"
typed 9
click_at 4 "$(line_y 2)"
typed 8
click_at 40 "$(line_y 1)"
typed 7
lines=$(document)
first=$(printf '%s\n' "$lines" | sed -n 1p)
check "click past the end, then at a line's start" "$(printf '8b')" "$(printf '%s\n' "$lines" | sed -n 2p)"
check "click in the middle of a line" "1212a9" "${first//7/}"
case "$first" in 7* | *7) check "the middle click is inside the line" "inside" "at an end" ;; *) ;; esac

# A drag over line 3 selects it.
xdotool mousemove --window "$window" 4 "$(line_y 3)" mousedown 1 mousemove --window "$window" 200 "$(line_y 3)" \
  mousemove --window "$window" 330 "$(line_y 3)" mouseup 1
sleep 0.3
keys ctrl+c
check "drag selection" "c" "$(clipboard)"

# Shift selection from the end of line 2 back to its start.
click_at 330 "$(line_y 2)"
keys shift+Home ctrl+c
check "shift selection" "8b" "$(clipboard)"

# A double click selects the whole line.
xdotool mousemove --window "$window" 60 "$(line_y 1)" click --repeat 2 --delay 80 1
sleep 0.3
keys ctrl+c
check "double click" "$first" "$(clipboard)"

# Sixty more lines, then the wheel: to the top, three notches down over the
# editor, one more over the vertical scroll bar.
click_at 330 "$(line_y 3)"
offer "$(printf '\n'; seq 1 60)"
keys ctrl+v
xdotool mousemove --window "$window" 150 "$(line_y 2)" click --repeat 80 --delay 20 4
sleep 0.5
xdotool click --repeat 3 --delay 60 5
sleep 0.3
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
xdotool mousemove --window "$window" $((width - 12)) "$(line_y 3)" click 5
sleep 0.5

kill -TERM "$app"
wait "$app" || true
state=$(python3 "$here/read_state_file.py" "$work/计算器.设")
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$state" "$1"; }
line_of() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])["lines"].get(sys.argv[2], ""))' "$state" "$1"; }
check "wheel: one line per notch, over the bar too" "5" "$(field topLine)"
check "state file: line 1" "$first" "$(line_of 1)"
check "state file: line 3" "c" "$(line_of 3)"
check "state file: the pasted lines" "60" "$(line_of 63)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
