/*
 * Supplies the command-line evaluator's help text as one raw string literal: the two ways to call
 * the program, the options, the built-in functions, the 合计 rule, Ctrl-C handling and the exit
 * status.
 */
#include "cli/usage.h"

namespace lz::cli {

// The view refers to a string literal with static storage, so it stays valid for the whole run and
// no copy is made.
std::string_view usageText() {
    // R"( … )" keeps the line breaks, the quotation marks and the Chinese examples without
    // escapes. The text ends with a newline, because the closing delimiter stands on a line of its
    // own. The option and function descriptions line up only through the spaces inside the
    // literal, so edits must keep those columns. The text only describes the behaviour, for
    // example exit status 2 for a usage error and 24 decimals for --recalculate; nothing here
    // enforces it, so a change in behaviour needs a matching change here.
    return R"(Usage: lzcalc-eval [--jsonl | --csv] [--formulas FILE] [--] [EXPRESSION...]
       lzcalc-eval --recalculate [--formulas FILE] [SHEET]

Evaluates calculator expressions exactly as the lzcalc window does when Enter
is pressed, and prints one result per expression. Without an EXPRESSION, reads
expressions from standard input, one per line (UTF-8), and prints one result
per line. Blanks at both ends of an expression are ignored.

Expressions may use ASCII signs, full-width signs, Chinese operator words and
numerals (三加五乘二 is 3+5*2), the constants PI and E, the built-in functions
and the user formulas. Results are exact decimals with at most 200 fraction
digits; an error is a result that holds "错误". A result of several lines (the
24-point solver) is printed line by line.

Options:
  --jsonl          print each result as one JSON string on its own line
  --csv            print a table for spreadsheets, as the calculator's 导出表格
                   writes it: UTF-8 with a byte-order mark, CR LF, a heading
                   行,算式,结果 and one row per line the window would show
                   (expression=result, and the further lines of a 24-point
                   answer), numbered as the window numbers them; an empty
                   expression counts as an empty line and gives no row.
                   Amounts are plain numbers; texts, dates and errors text
  --formulas FILE  read the user formulas from FILE (UTF-8, one entry per line,
                   name, body, "|" and description: Ssaa*b/2|计算三角形面积)
                   instead of the ten default formulas
  --recalculate    read a sheet of lines as the window holds them and write
                   it back with every out-of-date result line recalculated:
                   a line whose text after its first "=" is a result (a
                   number, an error, a capital amount or date) that Enter
                   after the text before the "=" would now write otherwise.
                   Other lines, and the solution lines of a 24-point answer,
                   are left byte for byte. Without SHEET: standard input to
                   standard output in UTF-8. With SHEET: a text file as the
                   window saves it (code page 936, CR LF), rewritten in
                   place only when a line changed. Results are shown with 24
                   decimals and no grouping, as in a new calculator
  --               treat every further argument as an expression
  -h, --help       show this text

Functions (name directly followed by its arguments, or with the arguments in
parentheses: Sin0.5, Wda(2024,1,15)):
  Sin Cos Tan Log Abs Atn Exp Fix Int Sgn Sqr
                   double precision, written with at most 15 significant digits
  Wda y,m,d        weekday, 1 for Monday to 7 for Sunday
  Dad y,m,d,n      the date n days after y-m-d, written yyyy,mm,dd
  Ddf y,m,d,y,m,d  days from the first date to the second
                   A year is read as written (24 is the year 24, not 2024);
                   years 1 to 9999 are accepted, others fail. Dad writes the
                   year with at least four digits (0024). A fractional number
                   of days for Dad is rounded to whole days, a half to the
                   even neighbour (0.5 gives 0, 1.5 gives 2).
  Pjs a,b,...      average;  Mxs a,b,...  greatest common divisor;
  Mis a,b,...      common multiple
  Hex Oct Byt      decimal to base 16, 8, 2;  Hef Ocf Byf  back to decimal
  Rsd a,b,c,d      every way to make 24 from four numbers
  Rmb amount       the amount in capital numerals, rounded half up to the fen
                   (Rmb1680.32 gives 壹仟陆佰捌拾元零叁角贰分); a "," only
                   where thousands grouping puts it
  Pjr y,m,d        the date of a bill in capitals (Pjr2026,1,15 gives
                   贰零贰陆年零壹月壹拾伍日)
A line that reads 合计 prints the sum of the results printed above it, back to
the last empty line, the last 合计 line or the first line. Results that are no
amounts (errors, texts, the results of Hex Oct Byt Wda Dad Rsd Rmb Pjr) are
left out, and so are lines with nothing before their "=". An Rmb or Pjr value
is the whole result of its line or an error: Rmb5元 gives "Rmb 参数错误".
User formulas take their arguments the same way: Ssa3,4 or Ssa(3,4). In the
parenthesised form each argument and the whole formula act as one value
(2^Ssa(3,4) is 2^6); written without parentheses the formula's text is put in
as it stands (2^Ssa3,4 is 2^3*4/2).

A long power shows a progress bar on a terminal; Ctrl-C stops it with the
result "错误：用户终止". Ctrl-C at any other time ends the program.

Exit status: 0 when no result holds "错误", 1 when some result does or the
results cannot be written, 2 for a usage error.
)";
}

}  // namespace lz::cli
