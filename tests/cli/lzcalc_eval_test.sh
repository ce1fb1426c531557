#!/usr/bin/env bash
# Runs the built lzcalc-eval ($1) on the cases a script user relies on.
set -u
eval_bin="$1"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME EXPECTED_OUTPUT EXPECTED_STATUS -- ARGS...
expect() {
    local name="$1" expected="$2" status="$3"
    shift 4
    local actual rc
    actual=$("$eval_bin" "$@" 2>/dev/null)
    rc=$?
    if [ "$actual" != "$expected" ] || [ "$rc" != "$status" ]; then
        echo "FAIL $name: got '$actual' (exit $rc), want '$expected' (exit $status)"
        failures=$((failures + 1))
    fi
}

# expect_stdin NAME INPUT EXPECTED_OUTPUT EXPECTED_STATUS -- ARGS...
expect_stdin() {
    local name="$1" input="$2" expected="$3" status="$4"
    shift 5
    local actual rc
    actual=$(printf '%b' "$input" | "$eval_bin" "$@" 2>/dev/null)
    rc=$?
    if [ "$actual" != "$expected" ] || [ "$rc" != "$status" ]; then
        echo "FAIL $name: got '$actual' (exit $rc), want '$expected' (exit $status)"
        failures=$((failures + 1))
    fi
}

nines="0.$(printf '9%.0s' $(seq 200))"

expect chinese '13' 0 -- '三加五乘二'
expect third-times-three '1' 0 -- '1/3*3'
expect cut-third-times-three "$nines" 0 -- '(1/3)*3'
expect negative-power '0.25' 0 -- '2^-2'
expect too-long '错误：结果数字超过3万位' 1 -- '10^30000'
expect several-arguments $'7\n9' 0 -- '1+2*3' '(1+2)*3'
expect one-error-of-two $'7\n括号错误' 1 -- '1+2*3' '(1+2'
expect blanks-trimmed '9' 0 -- '  -3^2  '
expect leading-minus '-1' 0 -- '-3+2'
expect after-double-dash '-3' 0 -- -- '-3'
expect multi-line $'共有1种解法，如下：\n8÷(3－8÷3)=24' 0 -- 'Rsd3,3,8,8'
expect jsonl-multi-line '"共有1种解法，如下：\r\n8÷(3－8÷3)=24"' 0 -- --jsonl 'Rsd3,3,8,8'
expect jsonl-quote '"A\"B"' 0 -- --jsonl 'A"B'
expect jsonl-error '"括号错误"' 1 -- --jsonl '(1'
expect_stdin stdin '1+1\n2*3\r\n\n三加五乘二' $'2\n6\n\n13' 0 --
expect_stdin stdin-jsonl '1/0\n1' $'"错误：除数不能为零"\n"1"' 1 -- --jsonl
# 合计 adds the results printed since the last empty line or 合计.
expect_stdin total '100\n\n1.5\nHex16\nRsd3,3,8,8\n1,000\n合计\n2\n 合计 ' \
    $'100\n\n1.5\n10\n共有1种解法，如下：\n8÷(3－8÷3)=24\n1,000\n1001.5\n2\n2' 0 --
expect total-arguments $'5\n-2\n3\n0' 0 -- '5' '-2' '合计' '合计'
expect total-jsonl $'"5"\n"伍元整"\n"5"' 0 -- --jsonl '5' 'Rmb5' '合计'
expect rmb '壹拾万柒仟元零伍角叁分' 0 -- 'RMB107000.53'
# --csv: the rows 导出表格 writes, numbered as the window numbers its lines;
# $(...) drops the last LF, its CR stays.
bom=$'\xEF\xBB\xBF'
expect_stdin csv '3+5*2\n\nRsd3,3,8,8\n1/0\n-5+3\nRMB1,234.5\n1,000\n合计' \
    "${bom}"$'行,算式,结果\r\n1,3+5*2,13\r\n3,"Rsd3,3,8,8",共有1种解法，如下：\r\n4,8÷(3－8÷3),24\r\n5,1/0,错误：除数不能为零\r\n6,\'-5+3,-2\r\n7,"RMB1,234.5",壹仟贰佰叁拾肆元伍角\r\n8,"1,000",1000\r\n9,合计,998\r' \
    1 -- --csv
expect csv-nothing "${bom}"$'行,算式,结果\r' 0 -- --csv --
expect csv-with-jsonl '' 2 -- --csv --jsonl 1
expect pjr-bad-date 'Pjr 参数错误' 1 -- 'Pjr(2026,2,30)'
# A capital amount with a stray character beside it is no amount: an error.
expect rmb-stray $'Rmb 参数错误\nRmb 参数错误\nPjr 参数错误' 1 -- 'RMB1e20' 'RMB5元' 'PJR2026,1,15日'
expect rmb-clean '壹仟叁佰伍拾陆元整' 0 -- 'RMB(1200*1.13)'
# A line with no expression before its "=" adds nothing; a long block adds up whole.
expect_stdin total-skips-bare-results '10
=10
合计' $'10
=10
10' 0 --
expect_stdin total-long-block "$(seq 1 3000)"$'\n合计' "$(seq 1 3000; echo 4501500)" 0 --
# A block longer than lzcalc-eval keeps in memory is added up in parts.
long_nines=$(printf '9%.0s' $(seq 2100))
long_total=$(for i in $(seq 2000); do echo "$long_nines"; done; echo '合计')
long_total=$(printf '%s\n' "$long_total" | "$eval_bin" 2>/dev/null | tail -n 1)
want_total=$(python3 -c 'print(2000 * (10**2100 - 1))')
if [ "$long_total" != "$want_total" ]; then
    echo "FAIL total-in-parts: got ${long_total:0:40}..., want ${want_total:0:40}..."
    failures=$((failures + 1))
fi
# A byte-order mark before the first line is dropped, and only there.
expect_stdin bom '\xEF\xBB\xBF1+1\n\xEF\xBB\xBF2' $'2\n\xEF\xBB\xBF2' 0 --
expect_stdin bom-alone '\xEF\xBB\xBF' '' 0 --

printf 'Ssaa*b*10|十倍\nDbla*2\n' > "$work/formulas.txt"
expect formulas-file $'120\n8\nCYC1' 0 -- --formulas "$work/formulas.txt" 'Ssa3,4' 'Dbl(4)' 'Cyc1'
expect formulas-missing '' 2 -- --formulas "$work/none.txt" '1'
expect formulas-no-file '' 2 -- --formulas
expect unknown-option '' 2 -- --bogus '1'

help=$("$eval_bin" --help)
if [ $? != 0 ] || ! grep -q 'Functions' <<<"$help" || ! grep -q 'even neighbour' <<<"$help"; then
    echo "FAIL help"
    failures=$((failures + 1))
fi

# A caller that writes one line and waits gets its answer before closing the input.
coproc EVAL { "$eval_bin"; }
eval_pid=$EVAL_PID  # bash unsets EVAL_PID once the process has ended
answers=""
for line in '1+2' '2^10'; do
    echo "$line" >&"${EVAL[1]}"
    read -r -t 5 -u "${EVAL[0]}" answer || answer="(none)"
    answers+="$answer;"
done
exec {EVAL[1]}>&-
wait "$eval_pid"
if [ "$answers" != "3;1024;" ]; then
    echo "FAIL answer-per-line: got '$answers'"
    failures=$((failures + 1))
fi

# A refused write ends the run with a message and status 1, whether it is the
# last flush or one of the flushes in between (a full disk). A closed pipe
# ends it quietly by SIGPIPE, as for any program.
many=$(seq 1 20000 | sed 's/$/*3/')
for input in '1+1' "$many"; do
    message=$(printf '%s\n' "$input" | "$eval_bin" 2>&1 >/dev/full)
    rc=$?
    if [ "$rc" != 1 ] || [[ "$message" != *"cannot write the results"* ]]; then
        echo "FAIL full-disk ($(wc -l <<<"$input") lines): exit $rc, stderr '$message'"
        failures=$((failures + 1))
    fi
done
message=$("$eval_bin" '1+1' 2>&1 >/dev/full)
rc=$?
[ "$rc" = 1 ] && [ -n "$message" ] || { echo "FAIL full-disk-argument: exit $rc"; failures=$((failures + 1)); }
seq 1 200000 | sed 's/$/*3/' >"$work/lines"
"$eval_bin" <"$work/lines" 2>"$work/pipe-stderr" | head -n 1 >"$work/first"
statuses="${PIPESTATUS[*]}"
first=$(cat "$work/first")
if [ "$first" != 3 ] || [ "$statuses" != "141 0" ] || [ -s "$work/pipe-stderr" ]; then
    echo "FAIL closed-pipe: first '$first', statuses '$statuses', stderr '$(cat "$work/pipe-stderr")'"
    failures=$((failures + 1))
fi

# --recalculate: stale result lines rewritten, every other byte kept.
sheet='1200=1200\n530.5=350.5\n合计=1550.5\n注=a=b\n\xff\n1+1=3\n单价=10\nRsd1,1,1,8=共有2种解法，如下：\n(1+1+1)×8=25\n8×(1+1+1)=23\n1/0=0'
expect_stdin recalculate-stdin "$sheet" "$(printf '%b' '1200=1200\n530.5=530.5\n合计=1730.5\n注=a=b\n\xff\n1+1=2\n单价=10\nRsd1,1,1,8=共有2种解法，如下：\n(1+1+1)×8=25\n8×(1+1+1)=23\n1/0=错误：除数不能为零')" 0 -- --recalculate
actual=$(printf 'a=b\r\n2*3=6' | "$eval_bin" --recalculate | od -An -c | tr -s ' ')
[ "$actual" = "$(printf 'a=b\r\n2*3=6' | od -An -c | tr -s ' ')" ] || { echo "FAIL recalculate-unchanged: $actual"; failures=$((failures + 1)); }
printf '1200=1200\r\n530.5=350.5\r\n合计=1550.5\r\n' | iconv -f UTF-8 -t CP936 >"$work/sheet.txt"
chmod 640 "$work/sheet.txt"
"$eval_bin" --recalculate "$work/sheet.txt"
rc=$?
actual=$(iconv -f CP936 -t UTF-8 "$work/sheet.txt" | od -An -c | tr -s ' ')
want=$(printf '1200=1200\r\n530.5=530.5\r\n合计=1730.5\r\n' | od -An -c | tr -s ' ')
if [ "$rc" != 0 ] || [ "$actual" != "$want" ] || [ "$(stat -c %a "$work/sheet.txt")" != 640 ]; then
    echo "FAIL recalculate-file: exit $rc, $actual"
    failures=$((failures + 1))
fi
touch -d '2020-01-01' "$work/sheet.txt"
"$eval_bin" --recalculate "$work/sheet.txt"
[ "$(stat -c %Y "$work/sheet.txt")" = "$(date -d 2020-01-01 +%s)" ] || { echo "FAIL recalculate-file-unchanged: rewritten"; failures=$((failures + 1)); }
expect recalculate-missing-file '' 2 -- --recalculate "$work/missing.txt"

if [ "$failures" != 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all lzcalc-eval cases passed"
