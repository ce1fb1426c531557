# The tasks that bench/compare-bc and bench/compare-gmp time, and how a pair of
# commands is timed; sourced by both, from the source tree's top folder.
# Defines: names[i] and lz[i] (the expression for lzcalc-eval), bcs[i] (the
# same task for GNU bc), $work/lines.lz and $work/lines.bc (1,000 everyday
# lines), and run_pair.

# Installs what the comparisons run with, when it is missing.
need_tools() {
  local need=() tool
  for tool in "$@"; do command -v "$tool" >/dev/null || need+=("$tool"); done
  if [ ${#need[@]} -gt 0 ]; then
    local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 99-digit base.
base99=$(printf '123456789%.0s' $(seq 11))
chain=$(seq -s + 1 5000)

for i in $(seq 200); do
  printf '1/7\n123.45*67.8\n2^100\n(1+2)*3-4/5\nSqr2\n'
done > "$work/lines.lz"
{
  echo 'scale=24'
  for i in $(seq 200); do
    printf '1/7\n123.45*67.8\n2^100\n(1+2)*3-4/5\nsqrt(2)\n'
  done
  echo quit
} > "$work/lines.bc"

names=() lz=() bcs=()
task() { names+=("$1"); lz+=("$2"); bcs+=("$3"); }
task "123456789^3000" "123456789^3000" "123456789^3000"
task "2^30000" "2^30000" "2^30000"
task "99-digit^300" "$base99^300" "$base99^300"
task "7^-140" "7^-140" "scale=200; 1/7^140"
task "1.23456789^-120" "1.23456789^-120" "scale=200; 1/1.23456789^120"
task "(a^1500)*(b^1500)" "(123456789^1500)*(987654321^1500)" "(123456789^1500)*(987654321^1500)"
task "(a^1500)/(b^700)" "(123456789^1500)/(987654321^700)" "scale=203; (123456789^1500)/(987654321^700)"
task "Hex10^5000" "Hex10^5000" "obase=16; 10^5000"
task "1+2+...+5000" "$chain" "$chain"

# run_pair NAME HYPERFINE-MODE COMMAND PEER-COMMAND [NOTE]: prints one row, the
# medians of the two commands, their ratio and the note. The two are timed in
# ROUNDS rounds (6 unless set) of up to 40 runs each, taking turns at going
# first, and each median is taken over all its runs: a change of load on a
# shared machine then weighs on both commands alike.
run_pair() {
  local name=$1 mode=$2 lzcmd=$3 peercmd=$4 note=${5:-} round warmup=3
  for round in $(seq "${ROUNDS:-6}"); do
    local first=$lzcmd second=$peercmd order=lz-first
    if [ $((round % 2)) -eq 0 ]; then first=$peercmd second=$lzcmd order=peer-first; fi
    hyperfine $mode --warmup $warmup --min-runs 3 --max-runs 40 --export-json "$work/r$round.$order.json" \
      "$first" "$second" >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; return 1; }
    warmup=1
  done
  python3 - "$name" "$note" "$work"/r*.json <<'PY'
import json, statistics, sys
times = {"lz": [], "peer": []}
for path in sys.argv[3:]:
    order = ["lz", "peer"] if path.endswith("lz-first.json") else ["peer", "lz"]
    for who, result in zip(order, json.load(open(path))["results"]):
        times[who] += result["times"]
a, b = (statistics.median(times[who]) * 1000 for who in ("lz", "peer"))
print(f"{sys.argv[1]:<22} {a:12.2f} {b:12.2f} {a / b:8.3f}  {sys.argv[2]}".rstrip())
PY
  rm -f "$work"/r*.json
}
