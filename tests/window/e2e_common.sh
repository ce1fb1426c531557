# What the end-to-end scripts share; sourced after `set -euo pipefail`.
#   need_tools TOOL...       exits when one is missing
#   work                     a temporary folder, removed at exit
#   started PID              ends the process at exit (the last started first)
#   until_true SECONDS CMD…  polls CMD until it succeeds; fails after SECONDS
#   check NAME EXPECTED ACTUAL, failures

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps installs it)"; exit 1; }
  done
}

work=$(mktemp -d)
pids=()
started() { pids+=("$1"); }
end_started() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap end_started EXIT

until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

failures=0
check() {
  if [ "$2" == "$3" ]; then
    echo "ok   $1"
  else
    echo "FAIL $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
