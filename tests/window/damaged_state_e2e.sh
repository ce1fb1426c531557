#!/usr/bin/env bash
# A damaged state file under openbox: the warning opens centred where the
# calculator then appears, not at the screen's corner, and closing it lets
# the calculator open.
# Usage: damaged_state_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
e2e_need_tools wmctrl

e2e_start_session 1280x800

# "X Y" of the middle of a window's client area.
middle() {
  local x y width height
  read -r x y < <(e2e_origin "$1")
  read -r width height < <(e2e_size "$1")
  echo "$((x + width / 2)) $((y + height / 2))"
}
framed() { [ "$(e2e_frame_extents "$1")" != "0 0 0 0" ]; }

# A first run writes a state file at its place; its first 100 bytes are a damaged one.
e2e_start_program "$program"
e2e_window '^岚舟_计算器' >/dev/null
e2e_end_program TERM || true
truncate -s 100 "$E2E_STATE"

e2e_start_program "$program"
box=$(e2e_window '^岚舟计算器$')
wait_for 20 framed "$box" || echo "openbox did not frame the warning"
read -r box_x box_y < <(middle "$box")
echo "warning: middle at $box_x,$box_y"
wmctrl -i -c "$box"
calculator=$(e2e_window '^岚舟_计算器')
wait_for 20 framed "$calculator" || echo "openbox did not frame the calculator"
read -r calc_x calc_y < <(middle "$calculator")
echo "calculator: middle at $calc_x,$calc_y"
# Qt places a box over a window not yet framed by a guess at the frames, so
# the two middles lie some dozens of pixels apart, the box a little higher.
near() { local d=$(($1 - $2)); ((d < 0)) && d=$((-d)); ((d <= $3)); }
e2e_check "the warning's middle is the calculator's" yes \
  "$(near "$box_x" "$calc_x" 40 && near "$box_y" "$calc_y" 80 && echo yes || echo no)"

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
e2e_finish
