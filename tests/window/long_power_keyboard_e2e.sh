#!/usr/bin/env bash
# The keyboard stays with the calculator through long powers, under a window
# manager: 20 rounds of 2^100 Enter (the progress window flashes), a pause of
# 0 to 1.5 seconds as a user makes, then 1+1 Enter typed on the keyboard. Every
# round must leave its 1＋1=2 line in the state file written at SIGTERM.
# Usage: long_power_keyboard_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"

rounds=20
power='2＾100=1267650600228229401496703205376'
sum='1＋1=2'

e2e_calculator_ready "$program"

# The user's pauses, not waits for the program: any length must do. They are
# random; LONG_POWER_SEED replays a run's pauses.
seed=${LONG_POWER_SEED:-$(date +%s%N | cut -c10-18)}
echo "long-power keyboard: pauses from seed $seed (LONG_POWER_SEED=$seed replays them)"
RANDOM=$seed
for _ in $(seq "$rounds"); do
  typed '2^100'
  xdotool key Return
  pause=$((RANDOM % 1501))
  sleep "$((pause / 1000)).$(printf '%03d' $((pause % 1000)))"
  typed '1+1'
  xdotool key Return
done

# Every key typed has been handled once the whole text can be copied.
all_rounds_typed() { [ "$(copied | grep -c "^$sum\$")" -eq "$rounds" ]; }
wait_for 20 all_rounds_typed || true

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
count_lines() {
  python3 "$here/read_state_file.py" "$E2E_WORK/计算器.设" |
    python3 -c 'import json, sys; print(sum(v == sys.argv[1] for v in json.load(sys.stdin)["lines"].values()))' "$1"
}
e2e_check "rounds whose 1+1 was evaluated" "$rounds" "$(count_lines "$sum")"
e2e_check "rounds whose 2^100 was evaluated" "$rounds" "$(count_lines "$power")"
e2e_finish
