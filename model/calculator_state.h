#pragma once
// The live state record, its one-step undo copy, and the name lists derived
// from it.
#include <string>
#include <vector>

#include "model/state_record.h"

namespace lz {

class CalculatorState {
public:
    StateRecord record;      // the live working state
    // The one-step undo copy; empty until the first snapshot. A save of the
    // settings page writes its settings and formulas into both records.
    StateRecord undoRecord;

    // Built-in function names and constants, then the formula names, upper case.
    std::vector<std::u16string> functionTokens;
    // The same names joined, each followed by ",".
    std::u16string functionNames;

    // The sign tokens that the editor colours: 28 tokens, "＋加" one of them.
    static const std::vector<std::u16string>& operatorTokens();

    void snapshotForUndo();
    void exchangeWithUndo();
    void rebuildTokenLists();
    int formulaCount() const;

    // While a line is evaluated its progress reports run window events, and
    // nothing may change the record or the editor's font until the result is
    // written. Every entry point of the user's input asks this first.
    // The one busy rule: while a line is evaluated its record belongs to the
    // evaluation, and every entry point of the editor, the mouse, the edit
    // commands, assistive technology and the settings page refuses input.
    bool acceptsInput() const { return !evaluating_; }
    // The editor marks the length of an evaluation.
    void setEvaluating(bool on) { evaluating_ = on; }

private:
    bool evaluating_ = false;
};

}  // namespace lz
