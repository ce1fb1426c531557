/*
 * Maps mouse input on the editor area to caret and selection changes in the live record, and wheel
 * rotation to steps of the vertical bar. Each handler returns at once while the state does not
 * accept input. Press, drag and double click take an undo snapshot before changing the record,
 * then redraw through the editor and refresh the host's hint. pointToText gives presses and drags
 * their line and column, and WheelSteps turns raw wheel deltas into the notch counts that wheel
 * takes.
 */
#include "model/editor_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/editor_layout.h"
#include "model/line_text.h"
#include "model/scroll_suppression.h"

namespace lz {

TextPoint pointToText(const StateRecord& record, const EditorSurface& surface, int x, int y) {
    const EditorMetrics metrics = editorMetrics(surface);
    TextPoint point;
    const long long line =
        static_cast<long long>(std::floor(static_cast<double>(y) / metrics.lineHeight)) + record.topLine;
    // Points outside the text give line -1 or kLineCount + 1; the callers clamp or reject those
    // lines.
    point.line = static_cast<int>(std::clamp<long long>(line, -1, kLineCount + 1));
    const std::u16string& text = lineAt(record, point.line);
    std::vector<int> widths;
    surface.prefixWidths(text, widths);
    const long long shifted = static_cast<long long>(x) + scrollOffset(record);
    // The longest start of the line that is drawn narrower than the point's x.
    std::size_t length = text.size();
    while (length > 0 && widths[length] >= shifted) --length;
    // With widths 0, 8, 16, 24 for a three-character line and a shifted x of 12, length stops at
    // 1, since 8 < 12, giving column 2.
    point.column = static_cast<int>(length) + 1;
    return point;
}

int WheelSteps::add(int delta) {
    if (delta == 0) return 0;
    // Turning back drops what was pending the other way: pending 60 then -90 leaves -90 and no
    // notch, and a further -30 completes one notch of -1.
    if ((delta > 0) != (pending_ > 0) && pending_ != 0) pending_ = 0;  // turned back
    pending_ += delta;
    // Division truncates toward zero, so negative pending gives negative notches and the remainder
    // keeps its sign.
    const int notches = pending_ / 120;
    pending_ -= notches * 120;
    return notches;
}

EditorMouse::EditorMouse(CalculatorState& state, Editor& editor, EditorSurface& surface,
                         EditorHost& host, ScrollBar& verticalBar)
    : state_(state), record_(state.record), editor_(editor), surface_(surface), host_(host),
      vertical_(verticalBar) {}

void EditorMouse::leftPress(int x, int y) {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    const TextPoint point = pointToText(record_, surface_, x, y);
    record_.caretLine = std::clamp(point.line, 1, kLineCount);
    record_.caretColumn = point.column;
    forgetSelection(record_);
    editor_.redraw();
    host_.refreshHint();
}

void EditorMouse::leftDrag(int x, int y) {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    TextPoint point = pointToText(record_, surface_, x, y);
    // A drag above the first line leaves the selection unchanged, and one below the last is held
    // at kLineCount.
    if (point.line < 1) return;
    point.line = std::min(point.line, kLineCount);
    // The caret stays the fixed end and the selection is always stored start before end, whichever
    // way the drag goes.
    const bool beforeCaret = point.line < record_.caretLine ||
                             (point.line == record_.caretLine && point.column < record_.caretColumn);
    if (beforeCaret) {
        record_.selStartColumn = point.column;
        record_.selStartLine = point.line;
        record_.selEndColumn = record_.caretColumn;
        record_.selEndLine = record_.caretLine;
    } else {
        record_.selStartColumn = record_.caretColumn;
        record_.selStartLine = record_.caretLine;
        record_.selEndColumn = point.column;
        record_.selEndLine = point.line;
    }
    editor_.redraw();
    host_.refreshHint();
}

void EditorMouse::doubleClick() {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    record_.selStartColumn = 1;
    record_.selStartLine = record_.caretLine;
    // One past the last character, since selection ends are exclusive.
    record_.selEndColumn = static_cast<std::int32_t>(lineAt(record_, record_.caretLine).size()) + 1;
    record_.selEndLine = record_.caretLine;
    editor_.redraw();
    host_.refreshHint();
}

void EditorMouse::wheel(int notches) {
    if (notches == 0 || !state_.acceptsInput()) return;
    {
        // The bar's notification stores topLine; the redraw follows below,
        // without taking the focus from whatever window has it.
        SuppressScrollEvents suppress(editor_.suppressScrollEvents);
        // Each notch moves the bar by one and stops at 0 or at the bar's maximum.
        for (int k = 0; k < std::abs(notches); ++k) {
            const int value = vertical_.value();
            if (notches < 0) {
                if (value < vertical_.maximum()) vertical_.setValue(value + 1);
            } else if (value > 0) {
                vertical_.setValue(value - 1);
            }
        }
    }
    // Runs once for all notches, after the suppression has ended.
    editor_.redraw();
}

}  // namespace lz
