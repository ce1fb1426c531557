#!/usr/bin/env bash
# End to end under Xvfb: the input panel opens beside the calculator, clicking
# its keys 1 + 2 = types into the calculator, and the line is in the state file
# written at the end. Usage: panel_e2e.sh HOST_PROGRAM
# LZCALC_E2E_DISPLAY picks the display number (default: the first free from 60).
set -euo pipefail
host=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }

display=${LZCALC_E2E_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 60 99); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
fi
work=$(mktemp -d)
xvfb_pid=""; host_pid=""
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$host" "$work" >"$work/host.log" 2>&1 &
host_pid=$!
panel=$(timeout 60 xdotool search --sync --onlyvisible --name '^输入$' | head -1)
calculator=$(xdotool search --onlyvisible --name '计算器' | head -1)
[ -n "$panel" ] && [ -n "$calculator" ] || { echo "windows not found"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$calculator" | sed 's/^/CALC_/')"
eval "$(xdotool getwindowgeometry --shell "$panel" | sed 's/^/PANEL_/')"
echo "calculator at $CALC_X,$CALC_Y; panel at $PANEL_X,$PANEL_Y, ${PANEL_WIDTH}x$PANEL_HEIGHT"
# 2000 twips right of and below the calculator's corner (no window manager: no frame).
[ $((PANEL_X - CALC_X)) -eq 133 ] && [ $((PANEL_Y - CALC_Y)) -eq 133 ] || { echo "panel misplaced"; exit 1; }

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

kill -TERM "$host_pid"
wait "$host_pid" || true
host_pid=""
python3 - "$work/计算器.设" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
line = '1＋2=3'.encode('gbk')
sys.exit(0 if line in data else 'state file lacks 1＋2=3')
PY
echo "panel e2e: ok"
