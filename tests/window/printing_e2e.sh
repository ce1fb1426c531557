#!/usr/bin/env bash
# Printing and export in the real program under openbox. A sheet with 合计
# and an RMB line is printed through Qt's print dialog to a CUPS scheduler
# that this script starts on a private port and folder, with a PDF printer
# queue (the pdftopdf filter chain writing to a file: device); it is exported
# as PDF and as CSV through the 文件 menu; pdftotext and Python's CSV reader
# read the files back. A disabled queue and one that takes no jobs are then
# refused with a message.
# Usage: printing_e2e.sh path/to/lzcalc
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e_session.sh
. "$here/../e2e_session.sh"
# shellcheck source=tests/e2e_calculator.sh
. "$here/../e2e_calculator.sh"
e2e_need_tools cupsd lpadmin lpstat cupsdisable cupsenable cupsreject pdftotext wmctrl xclip python3

# A scheduler of our own: its configuration, spool, cache, state and logs
# under E2E_WORK, listening on a free port of the loopback address only.
start_cups() {
  # Outside E2E_WORK, which only we may enter: run as root, the scheduler
  # runs its filters as the user lp, who must read the spool and the PPD.
  cups=$(mktemp -d)
  chmod 755 "$cups"
  mkdir -p "$cups"/{conf,spool,cache,state,tmp,log,out}
  # The scheduler's log goes with the others when a check fails.
  e2e_on_exit cp "$cups/log/error_log" "$E2E_WORK/cups_error.log"
  e2e_on_exit rm -rf "$cups"
  chmod 1777 "$cups/out"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  cat >"$cups/conf/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
Browsing No
WebInterface No
DefaultAuthType None
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$cups/conf/cups-files.conf" <<CONF
ServerRoot $cups/conf
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Printcap $cups/state/printcap
FileDevice Yes
CONF
  e2e_background cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf"
  export CUPS_SERVER=127.0.0.1:$port
  wait_for 30 lpstat -r >/dev/null 2>&1 || { echo "cupsd did not start" >&2; tail "$cups/log/error_log" >&2; return 1; }
  # A PDF printer: PDF in, PDF out through the filters, into a file.
  lpadmin -p PDF -E -v "file:$cups/out/printed.pdf" -P "$here/pdf_printer.ppd" 2>/dev/null
  lpadmin -d PDF
}

pdf_has() { [ -s "$1" ] && pdftotext -enc UTF-8 "$1" - 2>/dev/null | grep -qF "$2"; }
pdf_holds_the_sheet() {
  local file=$1 line
  for line in "${sheet[@]}" '捌拾元整' '岚舟计算器' '第 1 页，共 1 页'; do
    pdf_has "$file" "$line" || return 1
  done
}

program_windows() { xdotool search --onlyvisible --classname lzcalc 2>/dev/null | wc -l; }
more_windows_than() { [ "$(program_windows)" -gt "$1" ]; }

# Opens the 文件 menu with the mouse and takes its nth entry with the keyboard.
file_menu_entry() {
  e2e_activate "$CALCULATOR"
  local before i
  before=$(program_windows)
  xdotool mousemove --window "$CALCULATOR" 18 10 click 1
  wait_for 10 more_windows_than "$before" || { echo "the 文件 menu did not open" >&2; return 1; }
  for ((i = 0; i < $1; i++)); do xdotool key --delay 80 Down; done
  xdotool key Return
}

# Answers a save dialog with a path and waits for the file.
save_as() {
  local dialog
  dialog=$(e2e_window "^$1\$" 30)
  e2e_activate "$dialog"
  xdotool type --delay 20 "$2"
  xdotool key Return
}

e2e_start_session 1280x1024
start_cups
# The program's copy finds its print module beside it, as in the build tree.
ln -s "$(realpath "$(dirname "$program")/lzcalc-print.so")" "$E2E_WORK/"
e2e_start_program "$program"
e2e_calculator_takes_keys

sheet=('12.5×4=50' '30=30' '合计=80' 'RMB80=捌拾元整')
typed '12.5*4'
xdotool key Return
typed '30'
xdotool key Return
printf '合计' | xclip -selection clipboard -i
xdotool key --delay 50 ctrl+v Return
typed 'RMB80'
xdotool key Return
sheet_written() { copied | grep -qx 'RMB80=捌拾元整'; }
wait_for 20 sheet_written || { echo "the sheet was not typed" >&2; exit 1; }
xdotool key ctrl+End

# 打印… (Ctrl+P): Qt's print dialog, its default printer the queue, Enter prints.
xdotool key ctrl+p
dialog=$(e2e_window '^打印$' 30)
e2e_activate "$dialog"
xdotool key Return
if wait_for 60 pdf_holds_the_sheet "$cups/out/printed.pdf"; then
  e2e_check "the printed PDF holds every line, the capitals, header and footer" yes yes
else
  e2e_check "the printed PDF holds every line, the capitals, header and footer" yes \
    "$(pdftotext -enc UTF-8 "$cups/out/printed.pdf" - 2>&1 | tr '\n' '|')"
fi

# 导出 PDF…: the fifth entry of 文件; the suffix is added to the name.
file_menu_entry 5
# An ASCII name: xdotool can drop a character it has no key for.
save_as '导出 PDF' "$E2E_WORK/reimbursement"
if wait_for 30 pdf_holds_the_sheet "$E2E_WORK/reimbursement.pdf"; then
  e2e_check "the exported PDF holds every line" yes yes
else
  e2e_check "the exported PDF holds every line" yes "$(ls "$E2E_WORK")"
fi

# 导出表格…: the sixth entry; read back with a CSV reader.
file_menu_entry 6
save_as '导出表格' "$E2E_WORK/sheet"
csv_rows() {
  [ -s "$E2E_WORK/sheet.csv" ] || return 1
  python3 -c '
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    print("|".join("/".join(row) for row in csv.reader(f)))' "$E2E_WORK/sheet.csv"
}
e2e_expect "the CSV export reads back as the rows" \
  '行/算式/结果|1/12.5×4/50|2/30/30|3/合计/80|4/RMB80/捌拾元整' 30 csv_rows

# Prints with Ctrl+P and Enter; succeeds when a message box tells why not.
print_is_refused() {
  xdotool key ctrl+p
  dialog=$(e2e_window '^打印$' 30)
  e2e_activate "$dialog"
  xdotool key Return
  local message
  message=$(e2e_window '^岚舟计算器$' 30) || return 1
  wmctrl -i -c "$message"
  wait_for 10 sh -c '! xdotool search --onlyvisible --name "^岚舟计算器\$" >/dev/null'
  e2e_activate "$CALCULATOR"
}

# A disabled queue, then one that takes no jobs: the print is refused with a
# message and nothing is sent.
rm -f "$cups/out/printed.pdf"
cupsdisable PDF
e2e_check "a disabled queue is told in a message box" yes "$(print_is_refused && echo yes || echo no)"
cupsenable PDF
cupsreject PDF
e2e_check "a queue that takes no jobs is told in a message box" yes "$(print_is_refused && echo yes || echo no)"
e2e_check "nothing was sent to the refusing queues" "" "$(lpstat -o PDF; ls "$cups/out")"

status=0
e2e_end_program TERM || status=$?
e2e_check "SIGTERM ends the program normally" 0 "$status"
e2e_finish
