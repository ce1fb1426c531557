#!/usr/bin/env bash
# The calculator always starts and keeps what was typed, under openbox: a
# lock file left empty (a power cut) or written on another computer does not
# keep it out; with the state file replaced by a folder a close through the
# window manager leaves the window open after the message, and SIGTERM then
# writes the lines to an emergency copy, which the next start tells of; a line
# saved as you go is there after kill -9.
# Usage: keeping_lines_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"
e2e_need_tools xclip wmctrl python3

e2e_start_session 1280x1024
export XDG_RUNTIME_DIR=$E2E_WORK/runtime  # a session's, user-only
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_STATE_HOME=$E2E_WORK/state
export QT_LOGGING_RULES=lzcalc.messages.info=true  # message boxes also on standard error
lock="$E2E_STATE.lock"

message_box() { e2e_find_window '^岚舟计算器$'; }
no_message_box() { ! message_box >/dev/null; }
calculator_shown() { xdotool search --onlyvisible --name '计算器' 2>/dev/null | grep -qx "$CALCULATOR"; }
start() {
  e2e_start_program "$program"
  CALCULATOR=$(e2e_window '计算器' 30)
  e2e_activate "$CALCULATOR"
}

# 1. A first line, saved at the end.
e2e_start_program "$program"
e2e_calculator_takes_keys
typed '1+1'
xdotool key Return
e2e_end_program TERM
e2e_check "the first line is saved" '1＋1=2' "$(state_line 1)"

# 2. Lock files nobody holds: an empty one, and one another computer wrote.
for kind in empty other-computer; do
  if [ "$kind" = empty ]; then : >"$lock"; else printf '4242\nanother-computer\n' >"$lock"; fi
  start
  e2e_expect "$kind lock file: the window opens and the lines are read" 1 20 eval 'copied | grep -c "1＋1=2"'
  e2e_end_program TERM
done

# 3. Saved as you go: kill -9 a moment after Enter loses nothing.
start
xdotool key ctrl+End Return
typed '7+8'
xdotool key Return
e2e_expect "the line reaches the state file without a close" '7＋8=15' 20 state_line 2
e2e_end_program KILL || true
start
e2e_expect "after kill -9 the line is there" 1 20 eval 'copied | grep -c "7＋8=15"'

# 4. The state file replaced by a folder: a close through the window manager
# tells of it and leaves the window; SIGTERM then keeps an emergency copy.
xdotool key ctrl+End Return
typed '2+3'
xdotool key Return
wait_for 20 output_is '2＋3=5' state_line 3 || true
rm "$E2E_STATE"
mkdir "$E2E_STATE"
wmctrl -i -c "$CALCULATOR"
box=$(e2e_window '^岚舟计算器$' 30)
wmctrl -i -c "$box"
wait_for 20 no_message_box || true
e2e_check "unsaved close: the message is gone" yes "$(no_message_box && echo yes || echo no)"
e2e_check "unsaved close: the window is still there" yes "$(calculator_shown && echo yes || echo no)"
e2e_end_program TERM || true
copies=("$XDG_STATE_HOME"/lzcalc/*.设)
e2e_check "SIGTERM: one emergency copy" 1 "$(ls "$XDG_STATE_HOME"/lzcalc/*.设 2>/dev/null | wc -l)"
copy_lines=$(python3 "$here/read_state_file.py" "${copies[0]}" 2>/dev/null || true)
for line in '1＋1=2' '7＋8=15' '2＋3=5'; do
  e2e_check "the emergency copy holds $line" yes "$(grep -qF "\"$line\"" <<<"$copy_lines" && echo yes || echo no)"
done

# 5. The next start tells where the copy is.
rmdir "$E2E_STATE"
e2e_start_program "$program"
box=$(e2e_window '^岚舟计算器$' 30)
e2e_check "the next start tells of the emergency copy" yes \
  "$(grep -qF "$(basename "${copies[0]}")" "$E2E_WORK/program.log" && echo yes || echo no)"
wmctrl -i -c "$box"
CALCULATOR=$(e2e_window '计算器' 30)
e2e_end_program TERM || true

e2e_finish
