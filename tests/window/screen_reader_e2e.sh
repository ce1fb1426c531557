#!/usr/bin/env bash
# End to end as a screen reader sees the real program: a private D-Bus
# session with the accessibility bus, Xvfb with openbox, the program with Qt's
# AT-SPI bridge always on, and a pyatspi client (screen_reader_check.py) that
# finds the editor, reads the line at the caret, hears "=3" inserted after
# 1+2 and Return with a caret event, opens the input panel with F12 and
# presses the keypad key 加 through its press action.
# Usage: screen_reader_e2e.sh LZCALC_PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# A bus of its own, so that the check neither needs nor touches the user's.
if [ -z "${LZCALC_E2E_PRIVATE_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session (tools/install-deps installs it)"; exit 1; }
  exec env LZCALC_E2E_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "missing $launcher (tools/install-deps installs at-spi2-core)"; exit 1; }
# Debian's pyatspi belongs to the system's Python, whatever else is on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi (tools/install-deps installs python3-pyatspi)"; exit 1; }

e2e_start_session 1280x1024
e2e_background "$launcher" --launch-immediately
a11y_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_for 30 a11y_bus_ready || { echo "the accessibility bus did not start"; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program "$program"
calculator=$(e2e_window '计算器')
e2e_activate "$calculator"

status=0
"$python" "$here/screen_reader_check.py" || status=$?
e2e_check "the screen reader's checks" 0 "$status"
e2e_finish
