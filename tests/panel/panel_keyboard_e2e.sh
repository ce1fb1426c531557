#!/usr/bin/env bash
# End to end under Xvfb with openbox: a click on the input panel's keypad, a
# function button or a unit line leaves the keyboard with the calculator, so
# that what the user types next arrives there; a text box of the formula page
# keeps the keyboard. The lines are read from the state file written at SIGTERM.
# Usage: panel_keyboard_e2e.sh LZCALC_PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"

e2e_calculator_ready "$program"
calculator=$CALCULATOR

panel=$(e2e_open_panel)

# Places in twips, 15 to a pixel; the pages start 300 twips down.
click_twips() { xdotool mousemove --window "$panel" $(($1 / 15)) $(($2 / 15)) click 1; }
page_button() {
  local x
  case $1 in 0) x=30 ;; 1) x=648 ;; 4) x=1266 ;; 2) x=1884 ;; 3) x=2505 ;; esac
  click_twips $((x + 262)) $((45 + 142))
}
# After a click the calculator takes the keyboard back; a user types only then.
calculator_active() { _e2e_active "$calculator"; }
expect_calculator_active() {
  if wait_for 10 calculator_active; then
    e2e_check "$1" "$calculator" "$calculator"
  else
    e2e_check "$1" "$calculator" "$(xdotool getactivewindow)"
  fi
}

page_button 0
click_twips $((120 + 217)) $((300 + 1440 + 217))  # key 1
expect_calculator_active "the calculator is active after a keypad key"
typed '+2'
xdotool key Return

page_button 1
click_twips $((120 + 247)) $((300 + 180 + 127))  # Sin
expect_calculator_active "the calculator is active after a function button"
xdotool key Return
if e2e_window '^参数输入$' 10 >/dev/null; then
  e2e_check "Enter after Sin asks for its arguments" yes yes
  typed 30
  xdotool key Return Return
  wait_for 10 calculator_active || true
  xdotool key Return
else
  e2e_check "Enter after Sin asks for its arguments" yes no
fi

page_button 2
click_twips $((60 + 1400)) $((300 + 240 + 600))  # a line of the unit table
expect_calculator_active "the calculator is active after a unit line"
typed 7

# The formula page keeps the keyboard in its text box.
page_button 4
click_twips $((135 + 330)) $((300 + 405 + 100))    # the first name
click_twips $((855 + 1065)) $((300 + 1800 + 135))  # its description
xdotool key End
typed z
e2e_expect "a text box of the formula page keeps the keyboard" "$panel" 10 xdotool getactivewindow
description_ends_with_z() { [[ "$(copied)" == *z ]]; }
e2e_check "the letter went into the description" yes "$(wait_for 10 description_ends_with_z && echo yes || echo no)"

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
lines=$(python3 "$here/../window/read_state_file.py" "$E2E_WORK/计算器.设" |
  python3 -c 'import json, sys; print("|".join(v[:16] for v in json.load(sys.stdin)["lines"].values()))')
e2e_check "the lines typed after the clicks" "1＋2=3|Sin(30)=-0.98803|7" "$lines"
e2e_finish
