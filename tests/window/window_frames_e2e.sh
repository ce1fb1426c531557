#!/usr/bin/env bash
# Under a window manager (openbox on Xvfb), at scale 1 and 2: what the About
# window and the progress window ask of their frames, read with xprop. Both
# have a fixed size (WM_NORMAL_HINTS: minimum = maximum = their size); in
# _MOTIF_WM_HINTS neither offers minimise or maximise, and the progress window
# no close box either.
# Usage: window_frames_e2e.sh path/to/lzcalc
set -euo pipefail

program=$1
# shellcheck source=tests/e2e_session.sh
. "$(dirname "$0")/../e2e_session.sh"

# Large enough that the input panel, which opens beside the calculator, lies
# wholly on the screen at scale 2.
e2e_start_session 2560x1600

# The window (any state) whose title matches; shown: only a mapped one.
window_named() { xdotool search --name "$1" 2>/dev/null | head -1; }
exists() { test -n "$("$@")"; }
gone() { test -z "$("$@")"; }

# Motif function bits; a window that names no functions offers them all.
declare -A motif_bit=([resize]=2 [minimise]=8 [maximise]=16 [close]=32)

check_frame() {  # scale, what, window, functions it must not offer
  local scale=$1 what=$2 window=$3; shift 3
  local hints normal size
  hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
  normal=$(xprop -id "$window" WM_NORMAL_HINTS)
  size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w " by " h}')
  echo "scale $scale, $what: _MOTIF_WM_HINTS $hints; size $size"
  local flags functions offered
  IFS=, read -r flags functions _ <<<"$hints"
  for function in "$@"; do
    offered=no
    if [ -z "$flags" ] || (( !(flags & 1) || (functions & ${motif_bit[$function]}) )); then offered=yes; fi
    e2e_check "scale $scale: the $what offers no $function" no "$offered"
  done
  e2e_check "scale $scale: the $what's minimum size" yes "$(grep -q "minimum size: $size$" <<<"$normal" && echo yes || echo no)"
  e2e_check "scale $scale: the $what's maximum size" yes "$(grep -q "maximum size: $size$" <<<"$normal" && echo yes || echo no)"
}

for scale in 1 2; do
  rm -f "$E2E_STATE"
  e2e_start_program QT_SCALE_FACTOR="$scale" "$program"
  calculator=$(e2e_window '计算器')

  # The About window, from the "关于" flat button of the panel's settings page
  # (2070,2205; 735 x 240 twips in the page, which starts 300 twips down).
  e2e_activate "$calculator"
  xdotool key F12
  panel=$(e2e_window '^输入$' 30)
  about_button() { xdotool mousemove --window "$panel" $((162 * scale)) $((175 * scale)) click 1; }
  about_shown() { about_button; wait_for 2 e2e_find_window '^关于' >/dev/null; }
  wait_for 20 about_shown || e2e_check "scale $scale: the About window opens" opened "not opened"
  if about=$(e2e_find_window '^关于'); then
    check_frame "$scale" "About window" "$about" minimise maximise
    # Closed, so that it does not cover the editor.
    xdotool windowactivate --sync "$about" key Escape
    wait_for 10 gone e2e_find_window '^关于' || e2e_check "scale $scale: Escape closes the About window" closed open
  fi

  # The progress window of a long power; it stays, hidden, after the run.
  e2e_activate "$calculator"
  xdotool mousemove --window "$calculator" $((100 * scale)) $((60 * scale)) click 1
  xdotool type --delay 40 '2^100'
  xdotool key Return
  wait_for 20 exists window_named '^计算乘方中' || e2e_check "scale $scale: a progress window" shown none
  progress=$(window_named '^计算乘方中')
  [ -z "$progress" ] || check_frame "$scale" "progress window" "$progress" minimise maximise close

  status=0
  e2e_end_program TERM || status=$?
  e2e_check "scale $scale: lzcalc ends after SIGTERM" 0 "$status"
done

e2e_finish
