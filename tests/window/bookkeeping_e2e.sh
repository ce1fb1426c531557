#!/usr/bin/env bash
# Bookkeeping in the real program: RMB107000.53 and Enter writes the amount in
# capitals, and 合计 and Enter the total of the lines above it. Enter after a
# bare RMB opens the parameter dialog holding that total: Enter twice takes
# it. In the dialog for PJR, Tab goes on to 确定 and Space presses it. The
# lines are read back from the state file written at SIGTERM.
# Usage: bookkeeping_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"

amount_line='RMB107000.53=壹拾万柒仟元零伍角叁分'
total_line='合计=7.5'

e2e_calculator_ready "$program"
typed 'RMB107000.53'
xdotool key Return
typed '1.5'
xdotool key Return
typed '2'
xdotool key Return
typed '4'
xdotool key Return
# Chinese through the clipboard: xdotool types a character without a key of
# its own by remapping a spare key, and under load a character can get lost.
printf '合计' | xclip -selection clipboard -i
xdotool key --delay 50 ctrl+v Return

total_written() { copied | grep -qx "$total_line"; }
wait_for 20 total_written || true
xdotool key End  # the copy's selection goes

dialog_opens() { e2e_activate "$(e2e_window '^参数输入$' 20)"; }
typed 'RMB'
xdotool key Return
dialog_opens
xdotool key --delay 100 Return Return
dialog_closed() { ! e2e_find_window '^参数输入$' >/dev/null; }
wait_for 20 dialog_closed || echo "the dialog stays open"
e2e_activate "$CALCULATOR"
xdotool key Return

typed 'PJR'
xdotool key Return
dialog_opens
typed '2026'
xdotool key Return
typed '1'
xdotool key Return
typed '15'
xdotool key --delay 100 Tab space
wait_for 20 dialog_closed || echo "Tab and Space did not accept"
e2e_activate "$CALCULATOR"
xdotool key Return
bill_written() { copied | grep -q '^PJR(2026,1,15)='; }
wait_for 20 bill_written || true

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
e2e_check "line 1 holds the amount in capitals" "$amount_line" "$(state_line 1)"
e2e_check "line 5 holds the total" "$total_line" "$(state_line 5)"
e2e_check "line 6 holds the total in capitals" "RMB(7.5)=柒元伍角" "$(state_line 6)"
e2e_check "line 7 holds the date in capitals" "PJR(2026,1,15)=贰零贰陆年零壹月壹拾伍日" "$(state_line 7)"
e2e_finish
