#!/usr/bin/env bash
# The sheet that answers as it is typed, in the real program under openbox:
# a half-typed line shows its result dimmed after it, an edited line and
# the 合计 below it are marked out of date, and F9 writes them anew; the
# lines are read back from the state file written at SIGTERM. Screenshots
# of the preview and the marks are left in the folder the test runs in.
# Usage: result_marks_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
samples=$(pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"
e2e_need_tools import convert

# Whether a screenshot of the calculator holds a pixel of the colour (hex),
# in the part given (WIDTHxHEIGHT+X+Y) or anywhere.
shows_colour() {
  import -window "$CALCULATOR" "$E2E_WORK/shot.png" 2>/dev/null || return 1
  convert "$E2E_WORK/shot.png" ${2:+-crop "$2"} -format %c histogram:info:- | grep -qi "#$1"
}

e2e_start_session 1280x1024
# The settings file of 即时结果 lives in the session's own folder.
e2e_start_program XDG_CONFIG_HOME="$E2E_WORK/config" "$program"
e2e_calculator_takes_keys

# Not yet entered: "=13" in grey (128,128,128) to the right of the text on
# the first line, below the menu bar.
typed '3+5*2'
if wait_for 20 shows_colour 808080 300x30+90+25; then
  cp "$E2E_WORK/shot.png" "$samples/result_preview_sample.png"
  e2e_check "the half-typed line shows its dimmed preview" yes yes
else
  e2e_check "the half-typed line shows its dimmed preview" yes no
fi
xdotool key ctrl+a BackSpace

typed '1200'
xdotool key Return
typed '350.5'
xdotool key Return
printf '合计' | xclip -selection clipboard -i
xdotool key --delay 50 ctrl+v Return
total_written() { copied | grep -qx '合计=1550.5'; }
wait_for 20 total_written || true

# 350.5 before its "=" becomes 530.5.
xdotool key --delay 50 Up Up Home Delete Delete Delete
typed '530'
# Struck through in the warning colour (192,48,0).
if wait_for 20 shows_colour C03000; then
  cp "$E2E_WORK/shot.png" "$samples/stale_results_sample.png"
  e2e_check "the out-of-date results are marked" yes yes
else
  e2e_check "the out-of-date results are marked" yes no
fi

xdotool key F9
nothing_marked() { ! shows_colour C03000; }
if wait_for 20 nothing_marked; then
  e2e_check "F9 leaves nothing marked" yes yes
else
  e2e_check "F9 leaves nothing marked" yes no
fi

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
e2e_check "line 2 is recalculated" '530.5=530.5' "$(state_line 2)"
e2e_check "the total below it too" '合计=1730.5' "$(state_line 3)"
e2e_finish
