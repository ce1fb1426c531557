/*
 * Holds the table of built-in three-letter functions, where each row pairs an upper-case name with
 * its caption, a number, a result kind, two flags and the function that computes it. Lookups match
 * an upper-cased name against the rows, and the name list joins the names in table order.
 * formulaWinsOver decides when a stored formula whose text starts with a flagged name takes that
 * name over from the built-in.
 */
#include "engine/built_in_names.h"

#include <array>

#include "engine/ascii_text.h"
#include "engine/bases.h"
#include "engine/capital_amount.h"
#include "engine/dates.h"
#include "engine/points24.h"
#include "engine/standard_functions.h"
#include "engine/statistics.h"

namespace lz {
namespace {

// Binds one standard-function name at compile time, giving a plain function that fits a row's
// function slot; a reference template argument needs an object of static storage, hence the
// constexpr views below.
template <const std::u16string_view& name>
std::u16string standard(std::u16string_view argument) {
    return standardFunction(name, argument);
}

constexpr std::u16string_view kSin = u"SIN", kCos = u"COS", kTan = u"TAN", kLog = u"LOG",
                               kAbs = u"ABS", kAtn = u"ATN", kExp = u"EXP", kFix = u"FIX",
                               kInt = u"INT", kSgn = u"SGN", kSqr = u"SQR";

// Each of these fixes one base so the conversion fits the one-argument row signature.
std::u16string hex(std::u16string_view a) { return decimalToBase(a, 16); }
std::u16string oct(std::u16string_view a) { return decimalToBase(a, 8); }
std::u16string byt(std::u16string_view a) { return decimalToBase(a, 2); }
std::u16string hef(std::u16string_view a) { return baseToDecimal(a, 16); }
std::u16string ocf(std::u16string_view a) { return baseToDecimal(a, 8); }
std::u16string byf(std::u16string_view a) { return baseToDecimal(a, 2); }

using enum ResultKind;

// RMB and PJR came last and stay at the end.
const std::array<BuiltInFunction, 26> kRows{{
    {kSin, u"Sin", 1, number, false, false, standard<kSin>},
    {kCos, u"Cos", 1, number, false, false, standard<kCos>},
    {kTan, u"Tan", 1, number, false, false, standard<kTan>},
    {kLog, u"Log", 1, number, false, false, standard<kLog>},
    {kAbs, u"Abs", 1, number, false, false, standard<kAbs>},
    {kAtn, u"Atn", 1, number, false, false, standard<kAtn>},
    {kExp, u"Exp", 1, number, false, false, standard<kExp>},
    {kFix, u"Fix", 1, number, false, false, standard<kFix>},
    {kInt, u"Int", 1, number, false, false, standard<kInt>},
    {kSgn, u"Sgn", 1, number, false, false, standard<kSgn>},
    {kSqr, u"Sqr", 1, number, false, false, standard<kSqr>},
    {u"WDA", u"Wda", 3, weekday, false, false, weekdayOfDate},
    {u"DAD", u"Dad", 4, date, false, false, dateAfterDays},
    {u"DDF", u"Ddf", 6, number, false, false, daysBetweenDates},
    {u"PJS", u"Pjs", 10000, number, false, false, averageOfNumbers},
    {u"MXS", u"Mxs", 1000, number, false, false, commonDivisorOfNumbers},
    {u"MIS", u"Mis", 1000, number, false, false, commonMultipleOfNumbers},
    {u"RSD", u"Rsd", 4, points24, false, false, solve24Points},
    {u"HEX", u"Hex", 1, otherBase, false, false, hex},
    {u"HEF", u"Hef", 1, number, false, true, hef},
    {u"OCT", u"Oct", 1, otherBase, false, false, oct},
    {u"OCF", u"Ocf", 1, number, false, false, ocf},
    {u"BYT", u"Byt", 1, otherBase, false, false, byt},
    {u"BYF", u"Byf", 1, number, false, false, byf},
    {u"RMB", u"Rmb", 1, capitals, true, false, amountInCapitals},
    {u"PJR", u"Pjr", 3, capitals, true, false, billDate},
}};

}  // namespace

// The caption followed by the argument error suffix, so Pjs gives "Pjs 参数错误", the same text
// average returns for too few fields.
std::u16string BuiltInFunction::argumentError() const {
    return std::u16string(caption) + u" 参数错误";
}

std::span<const BuiltInFunction> builtInFunctions() { return kRows; }

const BuiltInFunction* findBuiltInFunction(std::u16string_view upperName) {
    // Asked for every capital of every line the evaluator reads: the first
    // letter alone rules out most rows.
    if (upperName.size() != 3) return nullptr;
    for (const BuiltInFunction& row : kRows) {
        if (row.name[0] == upperName[0] && row.name == upperName) return &row;
    }
    // A name that is not in upper case, or not in the table, gives null.
    return nullptr;
}

bool formulaWinsOver(std::u16string_view upperName, const FormulaStore& formulas) {
    const BuiltInFunction* function = findBuiltInFunction(upperName);
    if (function == nullptr || !function->storedFormulaWins) return false;
    // Stored formulas are read from index 1 through formulaCount, so index 0 is never compared
    // here.
    const int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) {
        // A formula whose text starts with the name in any letter case wins, so "hef…" beats HEF;
        // only rows flagged storedFormulaWins qualify, and HEF is the only one in the table.
        const std::u16string& entry = formulas[static_cast<std::size_t>(i)];
        // The built-in names are ASCII: no other letter upper-cases to them.
        if (upperAscii(std::u16string_view(entry).substr(0, 3)) == upperName) return true;
    }
    return false;
}

const std::u16string& builtInNameList() {
    // Built once on first call and kept for the program's life; every name is followed by a comma,
    // the last one included: "SIN,COS,…,PJR,".
    static const std::u16string list = [] {
        std::u16string text;
        for (const BuiltInFunction& row : kRows) {
            text += row.name;
            text += u',';
        }
        return text;
    }();
    return list;
}

}  // namespace lz
