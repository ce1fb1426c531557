#!/usr/bin/env bash
# End to end under Xvfb with the real program: F12 opens the input panel on its
# settings page beside the calculator, its "标准" button turns to the keypad,
# clicking 1 + 2 = types into the calculator, and the line is in the state
# file written at the end. Usage: panel_e2e.sh LZCALC_PROGRAM
# LZCALC_E2E_DISPLAY picks the display number (default: the first free from 60).
set -euo pipefail
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }

display=${LZCALC_E2E_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 60 99); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
fi
work=$(mktemp -d)
xvfb_pid=""; program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A copy of its own, so that the state file is written beside it in $work.
cp "$program" "$work/lzcalc"
"$work/lzcalc" >"$work/program.log" 2>&1 &
program_pid=$!
calculator=$(timeout 60 xdotool search --sync --onlyvisible --name '计算器' | head -1)
[ -n "$calculator" ] || { echo "calculator not found"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$calculator" key F12
panel=$(timeout 30 xdotool search --sync --onlyvisible --name '^输入$' | head -1)
[ -n "$panel" ] || { echo "F12 opened no panel"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$calculator" | sed 's/^/CALC_/')"
eval "$(xdotool getwindowgeometry --shell "$panel" | sed 's/^/PANEL_/')"
echo "calculator at $CALC_X,$CALC_Y; panel at $PANEL_X,$PANEL_Y, ${PANEL_WIDTH}x$PANEL_HEIGHT"
# 2000 twips right of and below the calculator's corner (no window manager: no frame).
[ $((PANEL_X - CALC_X)) -eq 133 ] && [ $((PANEL_Y - CALC_Y)) -eq 133 ] || { echo "panel misplaced"; exit 1; }

# The page button "标准" (30,45; 525 x 285 twips) turns to the keypad.
xdotool mousemove --window "$panel" $(( (30 + 262) / 15 )) $(( (45 + 142) / 15 )) click 1
sleep 0.3
# Keypad keys, in twips inside the page frame at 0,300; a key is 435 twips.
click_key() {
  local x=$(( ($1 + 217) / 15 )) y=$(( (300 + $2 + 217) / 15 ))
  xdotool mousemove --window "$panel" "$x" "$y" click 1
  sleep 0.3
}
click_key 120 1440   # 1
click_key 1920 2040  # +
click_key 720 1440   # 2
click_key 2520 2040  # =
# Resting on a key shows its help and grows the window. Once it has grown,
# the clicks before are handled too.
key_x=$(( (720 + 217) / 15 )) key_y=$(( (300 + 1440 + 217) / 15 ))
grown=""
for step in $(seq 40); do
  xdotool mousemove --window "$panel" $((key_x + step % 3)) "$key_y"
  sleep 0.25
  eval "$(xdotool getwindowgeometry --shell "$panel" | sed 's/^/HELP_/')"
  if [ "$HELP_HEIGHT" -gt "$PANEL_HEIGHT" ]; then grown=yes; break; fi
done
echo "with help: ${HELP_WIDTH}x$HELP_HEIGHT"
[ -n "$grown" ] || { echo "help did not grow the panel"; exit 1; }

kill -TERM "$program_pid"
wait "$program_pid" || true
program_pid=""
python3 - "$work/计算器.设" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
line = '1＋2=3'.encode('gbk')
sys.exit(0 if line in data else 'state file lacks 1＋2=3')
PY
echo "panel e2e: ok"
