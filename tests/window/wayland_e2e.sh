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
. "$here/e2e_common.sh"
need_tools Xvfb weston xdotool import compare python3

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started $!
until_true 10 test -s "$work/display"
x_display=":$(cat "$work/display")"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/weston.ini" <<'INI'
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
DISPLAY=$x_display weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$wayland_display" --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
started $!
until_true 30 test -S "$XDG_RUNTIME_DIR/$wayland_display" || { cat "$work/weston.log"; exit 1; }
weston_window=$(DISPLAY=$x_display timeout 30 xdotool search --sync --class "Weston Compositor" | head -1)
[ -n "$weston_window" ] || { echo "no weston window"; cat "$work/weston.log"; exit 1; }

# The Qt platform plugin a process has loaded: xcb, wayland or nothing yet.
platform_of() {
  grep -o 'libq\(xcb\|wayland\)[a-z-]*\.so' "/proc/$1/maps" 2>/dev/null | head -1 |
    sed 's/^libqxcb.so$/xcb/; s/^libqwayland.*/wayland/'
}
has_platform() { [ -n "$(platform_of "$1")" ]; }

# Starts a fresh copy of the program in $work/$1 with the given environment;
# sets app to its process id once it has loaded a platform plugin.
start() {
  local run=$1; shift
  rm -rf "${work:?}/$run" && mkdir "$work/$run"
  cp "$program" "$work/$run/lzcalc"
  env -u QT_QPA_PLATFORM -u DISPLAY "$@" "$work/$run/lzcalc" >"$work/$run/out.log" 2>&1 &
  app=$!
  started $app
  until_true 30 has_platform "$app" || echo "no platform plugin loaded by the $run run"
}
stop() {  # name: ends the program with SIGTERM; it must end by itself
  kill -TERM "$app"
  local status=0
  wait "$app" || status=$?
  check "$1: ends after SIGTERM" 0 "$status"
}

# 1. Both displays offered, nothing chosen: X.
start both DISPLAY="$x_display" WAYLAND_DISPLAY="$wayland_display"
check "X and Wayland offered: runs on" xcb "$(platform_of "$app")"
stop "X and Wayland offered"

# 2. The user's choice stands.
start chosen DISPLAY="$x_display" WAYLAND_DISPLAY="$wayland_display" QT_QPA_PLATFORM=wayland
check "QT_QPA_PLATFORM=wayland: runs on" wayland "$(platform_of "$app")"
stop "QT_QPA_PLATFORM=wayland"

# 3. Wayland alone. Pictures of weston's output tell when a window has
# appeared: the first has only the background.
picture() { DISPLAY=$x_display import -window "$weston_window" "$work/$1.png" 2>/dev/null; }
changed_pixels() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true; }
# A new window, not a blinking caret: many pixels differ from picture $1.
window_appeared() { picture now && [ "$(changed_pixels "$1" now)" -gt 5000 ]; }
background_drawn() {
  picture background &&
    [ "$(convert "$work/background.png" -format '%[hex:p{512,384}]' info:)" = 204060 ]
}
until_true 30 background_drawn || echo "weston drew no background"

start wayland WAYLAND_DISPLAY="$wayland_display"
state=$work/wayland/计算器.设
check "Wayland alone: runs on" wayland "$(platform_of "$app")"
until_true 30 window_appeared background || echo "the calculator did not appear"
until_true 10 test -f "$state"
place() { python3 "$here/read_state_file.py" "$state" |
  python3 -c 'import json,sys; r=json.load(sys.stdin); print(r["windowLeft"], r["windowTop"])'; }
place_at_start=$(place)

# Weston gives a new window the keyboard; F12 after the line opens the input
# panel, so once it shows the keys before it have been taken.
cp "$work/now.png" "$work/calculator.png"
# Keys without Shift: weston's X11 backend keeps its own modifier state.
DISPLAY=$x_display xdotool type --window "$weston_window" --delay 50 '9-4'
DISPLAY=$x_display xdotool key --window "$weston_window" --delay 50 Return F12
until_true 30 window_appeared calculator || echo "F12 opened no input panel"
stop "Wayland alone"
line1=$(python3 "$here/read_state_file.py" "$state" |
  python3 -c 'import json,sys; print(json.load(sys.stdin)["lines"].get("1", ""))')
check "Wayland alone: the typed line was evaluated and saved" "9-4=5" "$line1"
check "Wayland alone: the window's place is kept" "$place_at_start" "$(place)"
check "Wayland alone: nothing printed" "" "$(cat "$work/wayland/out.log")"

# 4. Hover help on Wayland.
hover=$(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_display" \
  "$panel_test" hoverHelpWorksWithoutWarnings 2>&1) || true
check "Wayland hover help" "PASS" "$(grep -o '^PASS   : .*hoverHelpWorksWithoutWarnings' <<<"$hover" | cut -c1-4)"
grep -q 'grabbing the mouse' <<<"$hover" && check "Wayland hover help: no grab warning" "" "$hover"

[ $failures -eq 0 ] && echo "wayland: passed" || exit 1
