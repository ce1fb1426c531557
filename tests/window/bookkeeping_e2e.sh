#!/usr/bin/env bash
# Bookkeeping in the real program: RMB107000.53 and Enter writes the amount in
# capitals, and 合计 and Enter the total of the lines above it; both lines are
# read back from the state file written at SIGTERM.
# Usage: bookkeeping_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"

amount_line='RMB107000.53=壹拾万柒仟元零伍角叁分'
total_line='合计=3.5'

e2e_calculator_ready "$program"
typed 'RMB107000.53'
xdotool key Return
typed '1.5'
xdotool key Return
typed '2'
xdotool key Return
# Chinese through the clipboard: xdotool types a character without a key of
# its own by remapping a spare key, and under load a character can get lost.
printf '合计' | xclip -selection clipboard -i
xdotool key --delay 50 ctrl+v Return

total_written() { copied | grep -qx "$total_line"; }
wait_for 20 total_written || true

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
e2e_check "line 1 holds the amount in capitals" "$amount_line" "$(state_line 1)"
e2e_check "line 4 holds the total" "$total_line" "$(state_line 4)"
e2e_finish
