#pragma once
// What assistive technology may do to the editor's text by offsets: move the
// caret, select, replace a range, and scroll a range into view. Each change
// is one step of its own, as a key or a click is: it takes the undo copy
// first and ends with the redraw and the hint line. Nothing of it acts while
// a line is evaluated.
#include <string_view>

#include "model/calculator_state.h"
#include "model/editor.h"
#include "model/text_geometry.h"

namespace lz {

class TextAccess {
public:
    TextAccess(CalculatorState& state, Editor& editor, EditorHost& host);

    const StateRecord& record() const { return record_; }

    // The caret to offset; the selection goes.
    void moveCaret(int offset);
    // Selects start up to end, the caret at the end; an empty range selects nothing.
    void select(int start, int end);
    void unselect();
    // The text from start up to end becomes text, exactly there, its line
    // breaks parting the line; the caret ends after it.
    void replace(int start, int end, std::u16string_view text);
    // Scrolls the view so that the range's start, and its end when it fits, is shown.
    void scrollTo(int start, int end);

private:
    // The record's selection from start up to end; returns the end's place.
    TextPoint selectOffsets(int start, int end);
    void finish();

    CalculatorState& state_;
    StateRecord& record_;
    Editor& editor_;
    EditorHost& host_;
};

}  // namespace lz
