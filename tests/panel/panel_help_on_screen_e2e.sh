#!/usr/bin/env bash
# End to end under Xvfb with openbox: the input panel dragged to the bottom of
# an 800-pixel screen grows for the Rmb help text and moves up as it grows,
# so that its whole frame stays on the screen.
# Usage: panel_help_on_screen_e2e.sh LZCALC_PROGRAM
set -euo pipefail
program=$1
# shellcheck source=tests/e2e_session.sh
. "$(dirname "$0")/../e2e_session.sh"

screen_height=800
e2e_start_session "1280x$screen_height"
e2e_start_program "$program"
calculator=$(e2e_window '计算器')
e2e_activate "$calculator"

panel=$(e2e_open_panel)

# The page button "函数" (648,45; 525 x 285 twips) opens the function page.
xdotool mousemove --window "$panel" $(((648 + 262) / 15)) $(((45 + 142) / 15)) click 1

# The frame's lower edge: the client area's bottom and the frame below it.
frame_bottom() {
  local y height bottom
  read -r _ y < <(e2e_origin "$panel")
  read -r _ height < <(e2e_size "$panel")
  read -r _ _ _ bottom < <(e2e_frame_extents "$panel")
  echo $((y + height + bottom))
}

# Dragged down until its frame ends near the screen's bottom.
read -r _ panel_height < <(e2e_size "$panel")
read -r panel_x _ < <(e2e_origin "$panel")
xdotool windowmove "$panel" "$panel_x" $((screen_height - panel_height - 40))
moved_down() { [ "$(frame_bottom)" -gt $((screen_height - 120)) ]; }
wait_for 20 moved_down || { echo "the panel did not move down: bottom $(frame_bottom)"; exit 1; }
bottom_before=$(frame_bottom)
echo "panel before help: bottom at $bottom_before, height $panel_height"

# Resting on Rmb (1740,1080 in the page at 0,300; 495 x 255 twips) opens its help.
rmb_x=$(((1740 + 247) / 15)) rmb_y=$(((300 + 1080 + 127) / 15))
step=0
help_grows() {
  step=$((step + 1))
  xdotool mousemove --window "$panel" $((rmb_x + step % 3)) "$rmb_y"
  local height
  read -r _ height < <(e2e_size "$panel")
  [ "$height" -gt "$panel_height" ]
}
wait_for 30 help_grows || { echo "help did not grow the panel"; exit 1; }
on_screen() { [ "$(frame_bottom)" -le "$screen_height" ]; }
wait_for 10 on_screen || true
read -r _ grown_height < <(e2e_size "$panel")
echo "panel with help: bottom at $(frame_bottom), height $grown_height"
# Grown where it stood, it would reach past the screen's bottom.
e2e_check "the help outgrows the room below" yes \
  "$( ((bottom_before + grown_height - panel_height > screen_height)) && echo yes || echo no)"
e2e_check "the panel's frame ends on the screen" yes "$(on_screen && echo yes || echo no)"

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
e2e_finish
