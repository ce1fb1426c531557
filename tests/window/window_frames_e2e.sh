#!/usr/bin/env bash
# Under a window manager (openbox on Xvfb), at scale 1 and 2: what the About
# window and the progress window ask of their frames, read with xprop. Both
# have a fixed size (WM_NORMAL_HINTS: minimum = maximum = their size); in
# _MOTIF_WM_HINTS neither offers minimise or maximise, and the progress window
# no close box either.
# Usage: window_frames_e2e.sh path/to/lzcalc
set -euo pipefail

program=$1
. "$(dirname "$0")/e2e_common.sh"
need_tools Xvfb openbox xdotool xprop xwininfo

# Large enough for the windows at scale 2, where the default place is half the screen.
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started $!
until_true 10 test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
started $!
until_true 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# The window (any state) whose title matches; shown: only a mapped one.
window_named() { xdotool search --name "$1" 2>/dev/null | head -1; }
shown_window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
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
  local flags functions
  IFS=, read -r flags functions _ <<<"$hints"
  for function in "$@"; do
    if [ -z "$flags" ] || (( !(flags & 1) || (functions & ${motif_bit[$function]}) )); then
      fail "scale $scale: the $what offers $function ($hints)"
    fi
  done
  grep -q "minimum size: $size$" <<<"$normal" || fail "scale $scale: the $what's minimum size is not $size"
  grep -q "maximum size: $size$" <<<"$normal" || fail "scale $scale: the $what's maximum size is not $size"
}

for scale in 1 2; do
  rm -rf "$work/run" && mkdir "$work/run"
  cp "$program" "$work/run/lzcalc"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$work/run/lzcalc" >"$work/run/lzcalc.log" 2>&1 &
  app=$!
  started $app
  calculator=$(timeout 30 xdotool search --sync --onlyvisible --name '计算器' | head -1)

  # The About window, from the "关于" flat button of the panel's settings page
  # (2070,2205; 735 x 240 twips in the page, which starts 300 twips down).
  xdotool windowactivate --sync "$calculator" key F12
  panel=$(timeout 30 xdotool search --sync --onlyvisible --name '^输入$' | head -1)
  about_button() { xdotool mousemove --window "$panel" $((162 * scale)) $((175 * scale)) click 1; }
  about_shown() { about_button; until_true 2 exists shown_window_named '^关于'; }
  until_true 20 about_shown || fail "scale $scale: the About window did not open"
  about=$(shown_window_named '^关于')
  if [ -n "$about" ]; then
    check_frame "$scale" "About window" "$about" minimise maximise
    # Closed, so that it does not cover the editor.
    xdotool windowactivate --sync "$about" key Escape
    until_true 10 gone shown_window_named '^关于' || fail "scale $scale: Escape left the About window open"
  fi

  # The progress window of a long power; it stays, hidden, after the run.
  xdotool windowactivate --sync "$calculator"
  xdotool mousemove --window "$calculator" $((100 * scale)) $((60 * scale)) click 1
  xdotool type --delay 40 '2^100'
  xdotool key Return
  until_true 20 exists window_named '^计算乘方中' || fail "scale $scale: no progress window"
  progress=$(window_named '^计算乘方中')
  [ -z "$progress" ] || check_frame "$scale" "progress window" "$progress" minimise maximise close

  kill -TERM "$app"
  wait "$app" || fail "scale $scale: lzcalc ended with status $?"
done

[ $failures -eq 0 ] && echo "window frames: passed" || exit 1
