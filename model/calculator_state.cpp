/*
 * Holds the live record and its one-step undo copy, and builds the upper-case name lists the
 * editor matches against: a fixed list of built-ins followed by the first three characters of each
 * formula. rebuildTokenLists must run again whenever the formulas may have changed, for example
 * after exchangeWithUndo.
 */
#include "model/calculator_state.h"

#include "engine/folding.h"

#include <utility>

namespace lz {
namespace {

// Cuts at every comma, so "a,,b" gives "a", "" and "b", and a text without commas gives one part.
std::vector<std::u16string> splitAtCommas(const std::u16string& text) {
    std::vector<std::u16string> parts;
    std::u16string::size_type start = 0;
    while (true) {
        auto comma = text.find(u',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::u16string::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

// Built once, on the first call.
const std::vector<std::u16string>& CalculatorState::operatorTokens() {
    static const std::vector<std::u16string> tokens =
        splitAtCommas(u"”,“,。,、,点,＾,÷,\\,／,除,×,＊,乘,_,减,－,＋加,},],{,[,(,),+,-,*,/,=");
    return tokens;
}

void CalculatorState::snapshotForUndo() { undoRecord = record; }

void CalculatorState::exchangeWithUndo() { std::swap(record, undoRecord); }

int CalculatorState::formulaCount() const { return lz::formulaCount(record.formulas); }

void CalculatorState::rebuildTokenLists() {
    std::u16string text =
        u"Byf,Ocf,Hef,Byt,Oct,Hex,Rsd,Mis,Mxs,Pjs,Ddf,Dad,Wda,e,pi,Sqr,Sgn,Int,Fix,Exp,Atn,Abs,"
        u"Log,Tan,Cos,Sin,Rmb,Pjr";
    const int count = formulaCount();
    // Formula slots are read from index 1 up to formulaCount; a name shorter than three characters
    // is taken whole.
    for (int i = 1; i <= count; ++i) {
        text += u',';
        text += record.formulas[static_cast<std::size_t>(i)].substr(0, 3);
    }
    text = toUpperCase(text);
    functionTokens = splitAtCommas(text);
    functionNames = text + u',';
}

}  // namespace lz
