# shellcheck shell=bash
# For end-to-end checks that type into the calculator; source it after
# e2e_session.sh (xclip reads the clipboard).
#
#   e2e_calculator_ready PROGRAM
#       Starts the session and PROGRAM, waits until the editor takes keys and
#       leaves it empty. CALCULATOR is the calculator's window.
#   e2e_calculator_takes_keys
#       The same for a calculator started in a session already running.
#   typed TEXT
#       Types TEXT as a user does.
#   copied
#       Selects all where the keyboard is, copies it and prints the clipboard.
#   state_line N
#       Line N as the state file that the program wrote in E2E_WORK holds it.

_e2e_calculator_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

typed() { xdotool type --delay 50 "$1"; }

state_line() {
  python3 "$_e2e_calculator_tests/window/read_state_file.py" "$E2E_WORK/计算器.设" |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["lines"].get(sys.argv[1], ""))' "$1"
}

copied() {
  xdotool key --delay 50 ctrl+a ctrl+c
  xclip -o -selection clipboard 2>/dev/null || true
}

_e2e_key_arrives() {
  typed x
  [ -n "$(copied)" ]
}

e2e_calculator_ready() {
  e2e_start_session 1280x1024
  e2e_start_program "$1"
  e2e_calculator_takes_keys
}

e2e_calculator_takes_keys() {
  CALCULATOR=$(e2e_window '计算器')
  e2e_activate "$CALCULATOR"
  # The editor takes the keyboard just after the window shows.
  wait_for 20 _e2e_key_arrives || { echo "the editor takes no keys"; return 1; }
  xdotool key ctrl+a BackSpace
}
