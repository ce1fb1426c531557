#!/usr/bin/env bash
# End to end under Xvfb with openbox and the real program: F12 opens the input
# panel on its settings page beside the calculator, its "标准" button turns to
# the keypad, clicking 1 + 2 = types into the calculator, and the line is in
# the state file written at the end. Usage: panel_e2e.sh LZCALC_PROGRAM
set -euo pipefail
program=$1
# shellcheck source=tests/e2e_session.sh
. "$(dirname "$0")/../e2e_session.sh"

e2e_start_session 1280x1024
e2e_start_program "$program"
calculator=$(e2e_window '计算器')
e2e_activate "$calculator"

panel=$(e2e_open_panel)

# 2000 twips right of and below the calculator's corner, frame to frame.
read -r calc_x calc_y < <(e2e_frame_origin "$calculator")
read -r panel_x panel_y < <(e2e_frame_origin "$panel")
read -r panel_width panel_height < <(e2e_size "$panel")
echo "calculator at $calc_x,$calc_y; panel at $panel_x,$panel_y, ${panel_width}x$panel_height"
e2e_check "panel place" "133 133" "$((panel_x - calc_x)) $((panel_y - calc_y))"

# The page button "标准" (30,45; 525 x 285 twips) turns to the keypad.
xdotool mousemove --window "$panel" $(((30 + 262) / 15)) $(((45 + 142) / 15)) click 1
# Keypad keys, in twips inside the page frame at 0,300; a key is 435 twips.
click_key() {
  local x=$((($1 + 217) / 15)) y=$(((300 + $2 + 217) / 15))
  xdotool mousemove --window "$panel" "$x" "$y" click 1
}
click_key 120 1440  # 1
click_key 1920 2040 # +
click_key 720 1440  # 2
click_key 2520 2040 # =
# Resting on a key shows its help and grows the window. Once it has grown,
# the clicks before are handled too.
key_x=$(((720 + 217) / 15)) key_y=$(((300 + 1440 + 217) / 15))
step=0
help_grows() {
  step=$((step + 1))
  xdotool mousemove --window "$panel" $((key_x + step % 3)) "$key_y"
  local height
  read -r _ height < <(e2e_size "$panel")
  [ "$height" -gt "$panel_height" ]
}
wait_for 30 help_grows || { echo "help did not grow the panel"; exit 1; }
echo "with help: $(e2e_size "$panel")"

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
has_line() {
  python3 - "$E2E_WORK/计算器.设" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
sys.exit(0 if '1＋2=3'.encode('gbk') in data else 1)
PY
}
e2e_check "state file holds 1＋2=3" yes "$(has_line && echo yes || echo no)"
e2e_finish
