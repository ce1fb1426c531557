#pragma once
// Caret moves of Home, End and the arrow keys, the selection they stretch
// with Shift, and the text a selection covers.
#include <string>

#include "model/state_record.h"

namespace lz {

// Moves the caret for one of the six caret keys; false when it could not
// move (or the key is not one of them).
bool moveCaret(StateRecord& record, int keyCode);

// After a Shift move: the end follows a caret past it, the start follows a
// caret before it or inside the selection.
void stretchSelection(StateRecord& record);

// The selected text, lines joined with CR LF; empty without a selection.
std::u16string selectedText(const StateRecord& record);

}  // namespace lz
