#!/usr/bin/env bash
# The calculator beside and inside a Wayland session: weston, nested in Xvfb
# by its X11 backend, whose keyboard xdotool drives.
#  - An X display and a Wayland display both offered, no platform chosen: it
#    runs on X (xcb). QT_QPA_PLATFORM=wayland is respected.
#  - No X display: it runs on Wayland; a typed line is evaluated, SIGTERM
#    saves it, the window's place in the state file stays as it was (Wayland
#    does not tell it), and it prints nothing.
#  - The input panel's hover help there holds no mouse and warns of nothing
#    (the panel test's case, run on Wayland).
# Which platform a run took is read from the plugin it loaded (/proc/PID/maps).
# Usage: wayland_e2e.sh path/to/lzcalc path/to/input_panel_test
set -euo pipefail

program=$1
panel_test=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
e2e_need_tools weston import compare convert python3

e2e_start_session 1280x1024
x_display=$DISPLAY

export XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$E2E_WORK/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
locking=false
background-color=0xff204060
animation=none
startup-animation=none
INI
wayland_display=lzcalc-test
e2e_background weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$wayland_display" --config="$E2E_WORK/weston.ini"
wait_for 30 test -S "$XDG_RUNTIME_DIR/$wayland_display" || { echo "weston did not start"; exit 1; }
weston_window() { xdotool search --class "Weston Compositor" 2>/dev/null | head -1; }
weston_shown() { [ -n "$(weston_window)" ]; }
wait_for 30 weston_shown || { echo "no weston window"; exit 1; }
weston_window=$(weston_window)

# The Qt platform plugin a process has loaded: xcb, wayland or nothing yet.
platform_of() {
  grep -o 'libq\(xcb\|wayland\)[a-z-]*\.so' "/proc/$1/maps" 2>/dev/null | head -1 |
    sed 's/^libqxcb.so$/xcb/; s/^libqwayland.*/wayland/'
}
has_platform() { [ -n "$(platform_of "$1")" ]; }

# Starts the program afresh (no state file) with the environment changed
# as given, and waits until it has loaded a platform plugin.
start() {
  local run=$1
  shift
  rm -f "$E2E_STATE"
  e2e_start_program -u QT_QPA_PLATFORM -u DISPLAY "$@" "$program"
  wait_for 30 has_platform "$E2E_PID" || e2e_check "the $run run loads a platform plugin" "in time" "timed out"
}
stop() {  # name: ends the program with SIGTERM; it must end by itself
  local status=0
  e2e_end_program TERM || status=$?
  e2e_check "$1: ends after SIGTERM" 0 "$status"
}

# 1. Both displays offered, nothing chosen: X.
start both DISPLAY="$x_display" WAYLAND_DISPLAY="$wayland_display"
e2e_check "X and Wayland offered: runs on" xcb "$(platform_of "$E2E_PID")"
stop "X and Wayland offered"

# 2. The user's choice stands.
start chosen DISPLAY="$x_display" WAYLAND_DISPLAY="$wayland_display" QT_QPA_PLATFORM=wayland
e2e_check "QT_QPA_PLATFORM=wayland: runs on" wayland "$(platform_of "$E2E_PID")"
stop "QT_QPA_PLATFORM=wayland"

# 3. Wayland alone. Pictures of weston's output tell when a window has
# appeared: the first has only the background.
picture() { import -window "$weston_window" "$E2E_WORK/$1.png" 2>/dev/null; }
changed_pixels() { compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/$2.png" null: 2>&1 | cut -d' ' -f1 || true; }
# A new window, not a blinking caret: many pixels differ from picture $1.
window_appeared() { picture now && [ "$(changed_pixels "$1" now)" -gt 5000 ]; }
# Sampled away from the middle, where weston draws the pointer.
background_drawn() {
  picture background &&
    [ "$(convert "$E2E_WORK/background.png" -format '%[hex:p{100,100}]' info:)" = 204060 ]
}
wait_for 30 background_drawn || e2e_check "weston draws its background" "in time" "timed out"

start wayland WAYLAND_DISPLAY="$wayland_display"
e2e_check "Wayland alone: runs on" wayland "$(platform_of "$E2E_PID")"
wait_for 30 window_appeared background || e2e_check "the calculator appears" "in time" "timed out"
wait_for 10 test -f "$E2E_STATE"
state_field() { python3 "$here/read_state_file.py" "$E2E_STATE" | python3 -c "import json,sys; r=json.load(sys.stdin); $1"; }
place() { state_field 'print(r["windowLeft"], r["windowTop"])'; }
place_at_start=$(place)

# Weston gives a new window the keyboard; F12 after the line opens the input
# panel, so once it shows the keys before it have been taken.
cp "$E2E_WORK/now.png" "$E2E_WORK/calculator.png"
# Keys without Shift: weston's X11 backend keeps its own modifier state.
xdotool type --window "$weston_window" --delay 50 '9-4'
xdotool key --window "$weston_window" --delay 50 Return F12
wait_for 30 window_appeared calculator || e2e_check "F12 opens the input panel" "in time" "timed out"
stop "Wayland alone"
e2e_check "Wayland alone: the typed line was evaluated and saved" "9-4=5" \
  "$(state_field 'print(r["lines"].get("1", ""))')"
e2e_check "Wayland alone: the window's place is kept" "$place_at_start" "$(place)"
e2e_check "Wayland alone: nothing printed" "" "$(cat "$E2E_WORK/program.log")"

# 4. Hover help on Wayland.
hover=$(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_display" \
  "$panel_test" hoverHelpWorksWithoutWarnings 2>&1) || true
e2e_check "Wayland hover help" "PASS" "$(grep -o '^PASS   : .*hoverHelpWorksWithoutWarnings' <<<"$hover" | cut -c1-4)"
grep -q 'grabbing the mouse' <<<"$hover" && e2e_check "Wayland hover help: no grab warning" "" "$hover"

e2e_finish
