#!/usr/bin/env bash
# The calculator window's place under a window manager (openbox) on a
# 1280x800 screen, read with xwininfo and _NET_FRAME_EXTENTS:
#  - at scale 2 the first start (half the screen's width and height) brings
#    the whole frame onto the screen, at the window's own size;
#  - at scale 1 a place that fits stays exactly where the state file puts it;
#  - that place, too far right and down for the screen at scale 2 (as from a
#    larger monitor), comes wholly onto it, at the window's own size.
# Usage: window_place_e2e.sh path/to/lzcalc
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"

screen_width=1280
screen_height=800
e2e_start_session "${screen_width}x${screen_height}"

# "LEFT TOP RIGHT BOTTOM" of the window's frame (right and bottom exclusive).
frame_box() {
  local x y width height left right top bottom
  read -r x y < <(e2e_origin "$1")
  read -r width height < <(e2e_size "$1")
  read -r left right top bottom < <(e2e_frame_extents "$1")
  echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}
framed() { [ "$(e2e_frame_extents "$1")" != "0 0 0 0" ]; }
on_screen() {
  local left top right bottom
  read -r left top right bottom < <(frame_box "$1")
  ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height))
}

# Starts the program at a scale and waits until its window is framed.
start_at_scale() {
  e2e_start_program QT_SCALE_FACTOR="$1" "$program"
  window=$(e2e_window '计算器')
  wait_for 30 framed "$window" || { echo "FAIL openbox did not frame the window" >&2; exit 1; }
}
stop() {
  local status=0
  e2e_end_program TERM || status=$?
  e2e_check "$1: ends after SIGTERM" 0 "$status"
}
whole_frame_on_screen() {
  wait_for 10 on_screen "$window" || true
  e2e_check "$1: the whole frame on the screen" yes "$(on_screen "$window" && echo yes || echo "no: $(frame_box "$window")")"
  # 5400 x 4100 twips are 360 x 273 pixels, twice that at scale 2.
  e2e_check "$1: the window keeps its size" "720 546" "$(e2e_size "$window")"
}

start_at_scale 2
whole_frame_on_screen "first start at scale 2"
stop "first start at scale 2"

rm -f "$E2E_STATE"
start_at_scale 1
e2e_expect "first start at scale 1: at half the screen" "640 400" 10 e2e_frame_origin "$window"
stop "first start at scale 1"

start_at_scale 2
whole_frame_on_screen "the place saved at scale 1, at scale 2"
stop "the place saved at scale 1, at scale 2"

e2e_finish
