#pragma once
// The mouse on the editor: a press of the left button places the caret, a
// drag selects from the caret to the pointer, a double click selects the
// caret's line, and the wheel scrolls the lines one per notch. Nothing of it
// acts while a line is evaluated.
#include "model/calculator_state.h"
#include "model/editor.h"
#include "model/text_geometry.h"

namespace lz {

// The line and column under a point of the editor area: the line from the
// line height and topLine, the column before the character the point is on,
// or after the line's end when the point lies right of it.
TextPoint pointToText(const StateRecord& record, const EditorSurface& surface, int x, int y);

// Adds up the wheel's rotation; a notch is 120, as a mouse wheel reports it,
// and a touchpad's finer steps are gathered into notches.
class WheelSteps {
public:
    // The whole notches that the delta completes: positive away from the user.
    int add(int delta);

private:
    int pending_ = 0;
};

class EditorMouse {
public:
    EditorMouse(CalculatorState& state, Editor& editor, EditorSurface& surface, EditorHost& host,
                ScrollBar& verticalBar);

    void leftPress(int x, int y);
    // A move with the left button held.
    void leftDrag(int x, int y);
    void doubleClick();
    // One step of the vertical bar per notch: down for negative notches.
    void wheel(int notches);

private:
    CalculatorState& state_;
    StateRecord& record_;
    Editor& editor_;
    EditorSurface& surface_;
    EditorHost& host_;
    ScrollBar& vertical_;
};

}  // namespace lz
