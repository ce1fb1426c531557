#pragma once
// The built-in functions, one row each: what the evaluator calls, what the
// parameter dialog asks for, what kind of value comes back and who may use
// the name. Every list of built-in names in the program is read from here.
#include <span>
#include <string>
#include <string_view>

#include "engine/formulas.h"

namespace lz {

// What a call's value is, for the places that treat values by kind.
enum class ResultKind {
    number,     // a decimal number, an amount that 合计 adds
    weekday,    // WDA: the day of the week as a digit
    date,       // DAD: a date written as digits and marks
    otherBase,  // HEX, OCT, BYT: digits of another base
    capitals,   // RMB, PJR: capital numerals for a bill; the line's whole result
    points24,   // RSD: the 24-point answer, several lines
};

struct BuiltInFunction {
    std::u16string_view name;     // as the evaluator reads it: upper case
    std::u16string_view caption;  // as buttons, hints and messages write it
    int mostParameters;           // how many the parameter dialog offers
    ResultKind result;
    // A formula stored under this name before it was built in keeps winning:
    // its field count, hint and name stay the formula's own.
    bool storedFormulaWins;
    bool hexArgument;  // the argument may begin with a hexadecimal letter
    std::u16string (*value)(std::u16string_view argument);

    // Whether a number shown after its call is no amount to add up.
    bool skippedByTotal() const { return result != ResultKind::number; }
    // Whether its value is text (words, another base, a date, a solver's
    // answer) rather than a decimal number.
    bool givesText() const { return result != ResultKind::number; }
    // Whether its value must stand alone as the line's result.
    bool mustStandAlone() const { return result == ResultKind::capitals; }
    // The fixed text of a malformed argument, e.g. "Rmb 参数错误".
    std::u16string argumentError() const;
};

// All rows, in the evaluator's order.
std::span<const BuiltInFunction> builtInFunctions();

// The row of an upper-case name; nullptr when it is none.
const BuiltInFunction* findBuiltInFunction(std::u16string_view upperName);

// Whether a formula stored under the upper-case name takes the place of the
// built-in function of that name (RMB or PJR stored before they were built in).
bool formulaWinsOver(std::u16string_view upperName, const FormulaStore& formulas);

// The upper-case names, each followed by "," (SIN,COS,…,RMB,PJR,).
const std::u16string& builtInNameList();

}  // namespace lz
