# shellcheck shell=bash
# A desktop session for end-to-end checks of the real program: Xvfb on a free
# display with the openbox window manager (users have one, and focus and
# placement behave differently without it), a work folder, polling with a
# deadline in place of fixed sleeps, and cleanup at exit.
#
# Source it from a bash script that runs with `set -euo pipefail`:
#
#   . "$(dirname "$0")/../e2e_session.sh"
#   e2e_start_session [WIDTHxHEIGHT]
#       Starts Xvfb and openbox and waits for both; exports DISPLAY and
#       QT_QPA_PLATFORM=xcb; E2E_WORK is a fresh folder, removed at exit.
#   e2e_need_tools TOOL...
#       Exits when a tool is missing, naming it.
#   e2e_start_program [NAME=VALUE | -u NAME]... PROGRAM [ARGS...]
#       Starts a copy of PROGRAM in $E2E_WORK (a program run from a writable
#       folder of its own keeps its state file there, $E2E_STATE), with the
#       environment changed as env(1) would; its output goes to
#       $E2E_WORK/program.log and its pid is E2E_PID.
#   e2e_end_program [SIGNAL]
#       Sends SIGNAL (default TERM) and waits; returns the program's status.
#   e2e_background COMMAND [ARGS...]
#       Runs a helper (a clipboard owner, say) in the background until exit;
#       its output goes to $E2E_WORK/background.log.
#   e2e_on_exit COMMAND [ARGS...]
#       Runs COMMAND at exit, before the session is taken down. The library
#       owns the EXIT trap: do not set another.
#
#   wait_for SECONDS COMMAND [ARGS...]
#       Runs COMMAND every tenth of a second until it succeeds; returns 1
#       once SECONDS have passed. COMMAND runs as a condition, where `set -e`
#       does not apply: a function used here must return its status itself.
#   output_is TEXT COMMAND [ARGS...]
#       Succeeds when COMMAND prints exactly TEXT.
#   e2e_expect NAME EXPECTED SECONDS COMMAND [ARGS...]
#       Polls until COMMAND prints EXPECTED and reports "ok NAME", or reports
#       "FAIL NAME" with the last output after SECONDS and counts a failure.
#   e2e_check NAME EXPECTED ACTUAL
#       The same for a value in hand.
#   e2e_finish
#       Prints the outcome; exits 1 when a check failed.
#
#   window=$(e2e_window NAME_REGEX [SECONDS])
#       The first visible window whose name matches, once there is one
#       (waits up to SECONDS, default 60).
#   e2e_find_window NAME_REGEX
#       The same without waiting; status 1 when there is none.
#   e2e_activate WINDOW
#       Activates WINDOW through the window manager and waits until it is.
#   e2e_origin WINDOW        "X Y" of the window's client area on the screen
#   e2e_frame_origin WINDOW  "X Y" of its frame: where the program placed it
#   e2e_frame_extents WINDOW "LEFT RIGHT TOP BOTTOM": how far the frame reaches
#                            beyond the client area (0 0 0 0 before framing)
#   e2e_size WINDOW          "WIDTH HEIGHT" of the client area
#
# Under a reparenting window manager `xdotool getwindowgeometry` reports the
# place inside the frame, not on the screen; these functions read xwininfo,
# and `xdotool mousemove --window WINDOW X Y` points inside the client area.

E2E_FAILURES=0
E2E_PID=""
_e2e_pids=()
_e2e_exit_steps=()

e2e_on_exit() { _e2e_exit_steps+=("$(printf '%q ' "$@")"); }

e2e_background() {
  "$@" >>"$E2E_WORK/background.log" 2>&1 &
  _e2e_pids+=($!)
}

_e2e_all_ended() {
  local pid
  for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 1; done
  return 0
}

_e2e_cleanup() {
  local status=$? step i log pids=()
  trap - EXIT
  for step in "${_e2e_exit_steps[@]}"; do eval "$step" || true; done
  # Newest first: the program, then the helpers, openbox and Xvfb.
  for ((i = ${#_e2e_pids[@]} - 1; i >= 0; i--)); do pids+=("${_e2e_pids[i]}"); done
  if [ ${#pids[@]} -ne 0 ]; then
    kill -TERM "${pids[@]}" 2>/dev/null || true
    wait_for 10 _e2e_all_ended "${pids[@]}" || kill -KILL "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  fi
  if [ "$status" -ne 0 ] && [ -n "${E2E_WORK:-}" ]; then
    for log in "$E2E_WORK"/*.log; do
      [ -s "$log" ] || continue
      echo "--- end of $(basename "$log")"
      tail -n 20 "$log"
    done
  fi
  [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
  exit "$status"
}

_e2e_microseconds() { echo "${EPOCHREALTIME//[!0-9]/}"; }  # the point is the locale's

wait_for() {
  local seconds=$1
  shift
  local deadline=$(($(_e2e_microseconds) + seconds * 1000000))
  until "$@"; do
    [ "$(_e2e_microseconds)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

output_is() {
  local expected=$1
  shift
  [ "$("$@")" == "$expected" ]
}

e2e_check() {
  if [ "$2" == "$3" ]; then
    echo "ok   $1"
  else
    echo "FAIL $1: expected [$2], got [$3]"
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

e2e_expect() {
  local name=$1 expected=$2 seconds=$3
  shift 3
  if wait_for "$seconds" output_is "$expected" "$@"; then
    e2e_check "$name" "$expected" "$expected"
  else
    e2e_check "$name" "$expected" "$("$@")"
  fi
}

e2e_finish() {
  if [ "$E2E_FAILURES" -ne 0 ]; then
    echo "$E2E_FAILURES check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}

_e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

e2e_need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps installs it)" >&2; exit 1; }
  done
}

e2e_start_session() {
  local screen=${1:-1280x1024}
  e2e_need_tools Xvfb openbox xdotool xprop xwininfo
  E2E_WORK=$(mktemp -d)
  # shellcheck disable=SC2034  # for the scripts that source this file
  E2E_STATE="$E2E_WORK/计算器.设"
  trap _e2e_cleanup EXIT

  # Xvfb picks a free display itself and writes its number when it is ready.
  # Inside a chroot the host's X servers hold their abstract sockets while
  # their lock files are out of sight: Xvfb takes such a display for free and
  # stops. Further displays are tried then, from one that depends on this
  # shell, so that checks started together do not race for the same ones.
  local display
  if ! _e2e_start_xvfb "$screen" ""; then
    for ((display = 10 + $$ % 50; display < 200; display++)); do
      _e2e_start_xvfb "$screen" ":$display" && break
    done
  fi
  [ -s "$E2E_WORK/display" ] || { echo "Xvfb did not start: $(tail -n 3 "$E2E_WORK/xvfb.log")" >&2; return 1; }
  DISPLAY=":$(cat "$E2E_WORK/display")"
  export DISPLAY

  # The user's own openbox settings stay out of the checks.
  XDG_CONFIG_HOME="$E2E_WORK/config" openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  _e2e_pids+=($!)
  wait_for 30 _e2e_wm_running || { echo "openbox did not start" >&2; return 1; }

  export QT_QPA_PLATFORM=xcb
  unset QT_IM_MODULE XMODIFIERS
}

_e2e_xvfb_settled() { [ -s "$E2E_WORK/display" ] || ! kill -0 "$1" 2>/dev/null; }


# Starts Xvfb on the display given, or on one it finds free (""); succeeds
# once it is ready, fails when it stopped instead.
_e2e_start_xvfb() {
  local screen=$1 display=$2 pid
  : >"$E2E_WORK/display"
  # shellcheck disable=SC2086  # no display: no argument
  Xvfb $display -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$E2E_WORK/display" 2>>"$E2E_WORK/xvfb.log" &
  pid=$!
  # No test connection to see that it answers: Xvfb resets when its last
  # client leaves, and openbox, connecting during that reset, would fail.
  if ! wait_for 30 _e2e_xvfb_settled "$pid" || [ ! -s "$E2E_WORK/display" ] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    : >"$E2E_WORK/display"
    return 1
  fi
  _e2e_pids+=("$pid")
}

e2e_start_program() {
  local environment=()
  while [ $# -gt 0 ]; do
    case $1 in
      -u) environment+=("$1" "$2"); shift 2 ;;
      [A-Za-z_]*=*) environment+=("$1"); shift ;;
      *) break ;;
    esac
  done
  local program=$1
  shift
  local copy
  copy="$E2E_WORK/$(basename "$program")"
  cp "$program" "$copy"
  env "${environment[@]}" "$copy" "$@" >"$E2E_WORK/program.log" 2>&1 &
  E2E_PID=$!
  _e2e_pids+=("$E2E_PID")
}

e2e_end_program() {
  local status=0
  kill "-${1:-TERM}" "$E2E_PID"
  wait "$E2E_PID" || status=$?
  E2E_PID=""
  return "$status"
}

e2e_find_window() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || return 1
  [ -n "$found" ] && echo "$found"
}

# Opens the input panel with F12 and prints its window. F12 only places an
# open panel anew, so it is pressed again until the calculator takes keys
# and the panel shows.
_e2e_press_f12_for_panel() {
  xdotool key F12
  wait_for 2 e2e_find_window '^输入$' >/dev/null
}

e2e_open_panel() {
  wait_for 60 _e2e_press_f12_for_panel || { echo "F12 opened no panel" >&2; return 1; }
  e2e_find_window '^输入$'
}

e2e_window() {
  wait_for "${2:-60}" e2e_find_window "$1" >/dev/null || { echo "no window named $1" >&2; return 1; }
  e2e_find_window "$1"
}

_e2e_active() { [ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]; }

e2e_activate() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_for 30 _e2e_active "$1" || { echo "window $1 did not become active" >&2; return 1; }
}

_e2e_xwininfo() {  # WINDOW FIELD...: the fields' numbers, in order
  local window=$1 field
  shift
  local info
  info=$(xwininfo -id "$window")
  for field in "$@"; do
    sed -n "s/^ *$field: *\(-\?[0-9]*\).*/\1/p" <<<"$info"
  done | paste -sd ' '
}

e2e_origin() { _e2e_xwininfo "$1" 'Absolute upper-left X' 'Absolute upper-left Y'; }
e2e_size() { _e2e_xwininfo "$1" Width Height; }

e2e_frame_extents() {
  local extents
  # _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9, ]*\)$/\1/p' | tr -d ,)
  echo "${extents:-0 0 0 0}"
}

e2e_frame_origin() {
  local x y left top
  read -r x y < <(e2e_origin "$1")
  read -r left _ top _ < <(e2e_frame_extents "$1")
  echo "$((x - left)) $((y - top))"
}
