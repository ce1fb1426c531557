#!/usr/bin/env bash
# The calculator with a Chinese input method in a real X session: Fcitx 5
# with pinyin active, the program with Qt's fcitx input context. Typing "san"
# shows the pinyin at the caret and opens the candidate window just under the
# caret, also after the window has moved; space commits 三 into the line,
# which the state file saved on SIGTERM holds.
# Usage: input_method_e2e.sh path/to/lzcalc
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session fcitx5 fcitx5-remote import python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps installs it)"; exit 1; }
done
# Fcitx and the program meet on a session bus of their own, gone with the script.
if [ -z "${LZCALC_E2E_SESSION_BUS:-}" ]; then
  exec env LZCALC_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
e2e_start_session 1280x1024

# Fcitx reads its profile from a home of its own: pinyin on by default.
export HOME="$E2E_WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
EOF
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'EOF'
[Behavior]
ActiveByDefault=True
EOF
e2e_background fcitx5 --disable=wayland,waylandim,notificationitem,notifications,clipboard,unicode,quickphrase

export QT_IM_MODULE=fcitx
e2e_start_program "$1"
# On a failure the program ends before fcitx and the X server are taken down.
_program_ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
_end_program_first() { [ -z "$E2E_PID" ] || { kill -TERM "$E2E_PID" && wait_for 10 _program_ended; }; }
e2e_on_exit _end_program_first
window=$(e2e_window '计算器')
e2e_activate "$window"

_pinyin_active() { [ "$(fcitx5-remote -n 2>/dev/null)" == pinyin ] && [ "$(fcitx5-remote 2>/dev/null)" == 2 ]; }
wait_for 60 _pinyin_active || { echo "FAIL fcitx5 did not make pinyin active for the program"; exit 1; }

probe() { python3 "$here/screen_probe.py" "$@"; }

# The caret mark blinks: "X TOP BOTTOM" on the screen once it is seen.
caret=""
_caret_seen() {
  local x y width height left top bottom
  read -r width height < <(e2e_size "$window")
  read -r left top bottom < <(probe caret "$window" 0 0 $((width - 24)) $((height - 40))) || return 1
  read -r x y < <(e2e_origin "$window")
  caret="$((x + left)) $((y + top)) $((y + bottom))"
}
find_caret() { wait_for 20 _caret_seen || { echo "FAIL no caret mark on the screen"; exit 1; }; }

# The input method's candidate window: a mapped override-redirect window of
# class fcitx larger than a pixel; "X Y" of it.
candidate=""
_candidate_shown() {
  local id info
  candidate=""
  for id in $(xwininfo -root -children | awk '/\("fcitx" "fcitx"\)/ {print $1}'); do
    info=$(xwininfo -id "$id")
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    grep -q 'Override Redirect State: yes' <<<"$info" || continue
    [ "$(sed -n 's/^ *Width: *//p' <<<"$info")" -gt 1 ] || continue
    candidate="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
    return 0
  done
  return 1
}
_candidate_gone() { ! _candidate_shown; }

# Types pinyin and checks the composition and the candidate window against
# the caret mark seen before.
compose_and_check() {  # WHEN PINYIN
  local when=$1 pinyin=$2 top0 bottom0 x top bottom wx wy left right cx cy height
  find_caret
  read -r _ top0 bottom0 <<<"$caret"
  height=$((bottom0 - top0))
  xdotool type --delay 80 "$pinyin"
  if ! wait_for 20 _candidate_shown; then
    e2e_check "$when: candidate window shown" "shown" "none"
    return
  fi
  read -r cx cy <<<"$candidate"
  find_caret
  read -r x top bottom <<<"$caret"
  echo "     $when: caret mark x=$x y=$top..$bottom (line height $height), candidate window at $cx,$cy:" \
    "$((cx - x)) px right of the caret, $((cy - bottom)) px below its bottom"
  e2e_check "$when: caret stays on its line" "$top0" "$top"
  # Fcitx puts its cursor at the start of the pinyin, which it marks whole.
  read -r wx wy < <(e2e_origin "$window")
  read -r left right < <(probe ink "$window" $((x + 1 - wx)) $((top + 2 - wy)) 200 $((height - 4))) || true
  local ink=nowhere
  if [ -n "${left:-}" ]; then
    left=$((left + wx)) right=$((right + wx)) ink="$left..$right"
  else
    left=-1 right=-1
  fi
  e2e_check "$when: the pinyin is drawn right at the caret" "yes" \
    "$([ "$left" -ge $((x + 1)) ] && [ "$left" -le $((x + 3)) ] && echo yes || echo "no: ink $ink")"
  e2e_check "$when: the pinyin is ${#pinyin} letters wide" "yes" \
    "$([ $((right - left)) -ge $((${#pinyin} * 5)) ] && echo yes || echo "no: ink $ink")"
  e2e_check "$when: candidate window a few pixels right of the caret" "yes" \
    "$([ $((cx - x)) -ge -2 ] && [ $((cx - x)) -le 8 ] && echo yes || echo "no: $((cx - x)) px")"
  e2e_check "$when: candidate window within a line height below the caret" "yes" \
    "$([ $((cy - bottom)) -ge 0 ] && [ $((cy - bottom)) -le "$height" ] && echo yes || echo "no: $((cy - bottom)) px")"
}

compose_and_check "line 1" san
read -r before _ <<<"$caret"
xdotool key space
wait_for 20 _candidate_gone || e2e_check "space closes the candidate window" "closed" "open"
_caret_moved() { _caret_seen && [ "${caret%% *}" -gt $((before + 8)) ]; }
wait_for 20 _caret_moved || e2e_check "space commits a character before the caret" "moved" "caret at ${caret:-none}"

# The window moved: the candidate window follows the caret.
read -r wx wy < <(e2e_origin "$window")
xdotool windowmove "$window" $((wx - 300)) $((wy - 200))
_window_moved() { [ "$(e2e_origin "$window")" != "$wx $wy" ]; }
wait_for 20 _window_moved || e2e_check "the window moves" "moved" "still at $wx $wy"
compose_and_check "moved window" jia
xdotool key Escape
wait_for 20 _candidate_gone || e2e_check "Escape closes the candidate window" "closed" "open"

e2e_end_program TERM || true
state=$(python3 "$here/read_state_file.py" "$E2E_WORK/计算器.设")
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$state" "$1"; }
line_of() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])["lines"].get(sys.argv[2], ""))' "$state" "$1"; }
e2e_check "state file: 三 typed, the pinyin not stored" "三" "$(line_of 1)"
e2e_check "state file: caret after 三" "2" "$(field caretColumn)"
e2e_finish
