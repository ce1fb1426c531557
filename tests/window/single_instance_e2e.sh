#!/usr/bin/env bash
# One calculator per state file, under openbox. A second start while the
# calculator is minimised, or while another program's window is active, ends
# with status 0 and brings the first window forward with the keyboard; both
# lines reach the state file. A calculator that does not answer is reported;
# one inside a long power answers. After kill -9 the next start runs and reads
# the file. Copies in two program folders run side by side; of two starts at
# once on one state file only one makes a window, and every line typed into
# it meanwhile is kept.
# Usage: single_instance_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"
e2e_need_tools xclip xmessage python3

e2e_start_session 1280x1024
export XDG_RUNTIME_DIR=$E2E_WORK/runtime  # a session's, user-only
mkdir -m 700 "$XDG_RUNTIME_DIR"
copy="$E2E_WORK/$(basename "$program")"

line() { python3 "$here/read_state_file.py" "$E2E_STATE" | python3 -c 'import json, sys; print(json.load(sys.stdin)["lines"].get(sys.argv[1], ""))' "$1"; }
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
shown_and_active() { ! iconic "$1" && _e2e_active "$1"; }
calculators() { xdotool search --onlyvisible --name '计算器' 2>/dev/null | wc -l; }

# Starts the copy again, in the environment given as env(1) takes it, and
# prints its status.
start_again() {
  local status=0 started=$EPOCHREALTIME
  timeout 20 env "$@" "$copy" >>"$E2E_WORK/second.log" 2>&1 || status=$?
  echo "second start ended after $(python3 -c "print(round($EPOCHREALTIME - $started, 2))") s" >&2
  echo "$status"
}

# 1. Minimised, then started again.
e2e_start_program "$program"
e2e_calculator_takes_keys
typed '1+1'
xdotool key Return
xdotool windowminimize "$CALCULATOR"
wait_for 10 iconic "$CALCULATOR" || { echo "FAIL the calculator was not minimised" >&2; exit 1; }
e2e_check "minimised: the second start ends normally" 0 "$(start_again)"
if wait_for 10 shown_and_active "$CALCULATOR"; then e2e_check "minimised: the first window is shown and active" yes yes
else e2e_check "minimised: the first window is shown and active" yes no; fi
e2e_check "minimised: no second window" 1 "$(calculators)"
typed '2+2'
xdotool key Return

# 2. Behind another program's window, then started again. The launcher's
# startup id names a time the X server has not reached: the calculator must not
# take it as its own, or the server would refuse it the clipboard from then on.
e2e_background xmessage -name other '另一个程序'
other=$(e2e_window '^other$')
e2e_activate "$other"
printf 'another program' | xclip -selection clipboard
e2e_check "behind another window: the second start ends normally" 0 \
  "$(start_again DESKTOP_STARTUP_ID=launcher-1_TIME2000000000)"
if wait_for 10 shown_and_active "$CALCULATOR"; then e2e_check "behind another window: the first window is active" yes yes
else e2e_check "behind another window: the first window is active" yes no; fi
typed '3+3'
xdotool key Return
e2e_expect "the clipboard still takes the lines" 3 20 eval 'copied | grep -c "="'

# 3. A calculator that cannot answer (stopped): the later start says so after
# a while, in a message box, and ends.
kill -STOP "$E2E_PID"
"$copy" >>"$E2E_WORK/second.log" 2>&1 &
second=$!
box=$(e2e_window '^岚舟计算器$' 30)
e2e_activate "$box"
xdotool key Return
status=0
wait "$second" || status=$?
e2e_check "not answered: the later start ends after its message" 1 "$status"
kill -CONT "$E2E_PID"

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the first calculator normally" 0 "$status"
e2e_check "line typed before the second starts" '1＋1=2' "$(line 1)"
e2e_check "line typed after the first" '2＋2=4' "$(line 2)"
e2e_check "line typed after the second" '3＋3=6' "$(line 3)"

# 4. A long power runs (a malformed base, digit by digit for seconds): its
# progress window keeps the calculator answering. Killed then, the lock and
# socket it leaves do not stop the next start, which reads the state file.
e2e_start_program "$program"
CALCULATOR=$(e2e_window '计算器')
e2e_activate "$CALCULATOR"
e2e_expect "the lines are read back" 3 20 eval 'copied | grep -c "="'
xdotool key End
typed '9..^32767'
xdotool key Return
e2e_window '^计算乘方中' 30 >/dev/null
e2e_check "during a long power: the second start ends normally" 0 "$(start_again)"
e2e_end_program KILL || true
wait_for 10 output_is 0 calculators || true
"$copy" >>"$E2E_WORK/program.log" 2>&1 &
E2E_PID=$!
_e2e_pids+=("$E2E_PID")
CALCULATOR=$(e2e_window '计算器')
e2e_activate "$CALCULATOR"
e2e_expect "after kill -9 the next start reads the state file" 3 20 eval 'copied | grep -c "="'
e2e_end_program TERM || true

# 5. Two program folders, two state files: both run.
mkdir "$E2E_WORK/a" "$E2E_WORK/b"
for folder in a b; do
  cp "$program" "$E2E_WORK/$folder/"
  "$E2E_WORK/$folder/$(basename "$program")" >>"$E2E_WORK/program.log" 2>&1 &
  _e2e_pids+=($!)
done
e2e_expect "two program folders: two windows" 2 30 calculators

# 6. Two starts at once on one state file: one gives way before it takes a
# key. Lines are typed into every window of either start as soon as it shows,
# until one start has ended; every line typed is in the state file afterwards.
mkdir "$E2E_WORK/c"
cp "$program" "$E2E_WORK/c/"
together=()
for _ in 1 2; do
  "$E2E_WORK/c/$(basename "$program")" >>"$E2E_WORK/program.log" 2>&1 &
  together+=($!)
  _e2e_pids+=($!)
done
one_ended() { ! kill -0 "${together[0]}" 2>/dev/null || ! kill -0 "${together[1]}" 2>/dev/null; }
windows_of() { xdotool search --all --onlyvisible --pid "$1" --name '计算器' 2>/dev/null || true; }
# A watcher notes, as often as it can, which starts make a window (shown
# yet or not), while the lines are typed.
watch_windows() {
  local pid
  while one_ended || true; do
    for pid in "${together[@]}"; do
      [ -z "$(xdotool search --all --pid "$pid" --name '计算器' 2>/dev/null || true)" ] || echo "$pid"
    done
  done
}
watch_windows >"$E2E_WORK/shown" 2>/dev/null &
watcher=$!
_e2e_pids+=("$watcher")
expected=()
sum=100
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
  for pid in "${together[@]}"; do
    for window in $(windows_of "$pid"); do
      xdotool windowactivate "$window" 2>/dev/null || continue
      sum=$((sum + 1))
      typed "$sum+1"
      xdotool key Return
      expected+=("$sum＋1=$((sum + 1))")
    done
  done
  one_ended && [ ${#expected[@]} -ge 3 ] && break
done
kill "$watcher"
wait "$watcher" 2>/dev/null || true
e2e_check "two starts at once: only one of them makes a window" 1 "$(sort -u "$E2E_WORK/shown" | wc -l)"
status=0
if ! kill -0 "${together[0]}" 2>/dev/null; then
  wait "${together[0]}" || status=$?
  survivor=${together[1]}
else
  wait "${together[1]}" || status=$?
  survivor=${together[0]}
fi
e2e_check "two starts at once: the one that gives way ends normally" 0 "$status"
e2e_expect "two starts at once: three windows in all" 3 30 calculators
kill -TERM "$survivor"
wait "$survivor" || true
saved=$(python3 "$here/read_state_file.py" "$E2E_WORK/c/计算器.设")
lost=()
for line in "${expected[@]}"; do
  grep -qF "\"$line\"" <<<"$saved" || lost+=("$line")
done
e2e_check "two starts at once: every line typed ($(echo ${#expected[@]})) is in the state file" "" "${lost[*]}"

e2e_finish
