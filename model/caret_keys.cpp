/*
 * Implements the caret keys on a StateRecord whose lines and columns start at 1, where the column
 * one past the last character is the line's end. moveCaret changes only the caret;
 * stretchSelection then pulls the selection's start or end to it; selectedText reads the covered
 * span. Editor::keyDown joins them: Shift starts a selection at the caret when none exists, moves,
 * then stretches; Delete and the plain caret keys take an undo snapshot first. Every key ends by
 * refreshing the caret mark and the hint.
 */
#include "model/caret_keys.h"

#include "model/editor.h"
#include "model/line_text.h"

namespace lz {
namespace {

// One past the last character: a line "abc" gives 4.
std::int32_t endColumn(const StateRecord& record, int line) {
    return static_cast<std::int32_t>(lineAt(record, line).size()) + 1;
}

// All four fields at zero means no selection was ever started.
bool noSelectionFields(const StateRecord& r) {
    return r.selStartColumn == 0 && r.selStartLine == 0 && r.selEndColumn == 0 && r.selEndLine == 0;
}

}  // namespace

bool moveCaret(StateRecord& r, int keyCode) {
    switch (keyCode) {
        case keyHome:
            if (r.caretColumn == 1) return false;
            r.caretColumn = 1;
            return true;
        case keyEnd: {
            const auto end = endColumn(r, r.caretLine);
            if (r.caretColumn == end) return false;
            r.caretColumn = end;
            return true;
        }
        case keyLeftArrow:
            if (r.caretColumn > 1) {
                --r.caretColumn;
            } else if (r.caretLine >= 2) {
                --r.caretLine;
                r.caretColumn = endColumn(r, r.caretLine);
            } else {
                return false;
            }
            return true;
        case keyRightArrow:
            if (r.caretColumn < endColumn(r, r.caretLine)) {
                ++r.caretColumn;
            } else if (r.caretLine < kLineCount) {
                ++r.caretLine;
                r.caretColumn = 1;
            } else {
                return false;
            }
            return true;
        // Up and Down keep the column even when it lies past the end of the new line;
        // caretBackToLineEnd pulls it back before an edit.
        case keyUpArrow:
            if (r.caretLine <= 1) return false;
            --r.caretLine;
            return true;
        case keyDownArrow:
            if (r.caretLine >= kLineCount) return false;
            ++r.caretLine;
            return true;
        default:
            return false;
    }
}

// Positions compare in (line, column) order. Selection (1,2)-(1,6) with Shift+Right from column 2
// puts the caret at 3, inside the start line, so the start moves to 3.
void stretchSelection(StateRecord& r) {
    const bool afterEnd = r.caretLine > r.selEndLine ||
                          (r.caretLine == r.selEndLine && r.caretColumn > r.selEndColumn);
    const bool beforeStart = r.caretLine < r.selStartLine ||
                             (r.caretLine == r.selStartLine && r.caretColumn < r.selStartColumn);
    const bool betweenLines = r.selStartLine < r.caretLine && r.caretLine < r.selEndLine;
    const bool insideStartLine = r.caretLine == r.selStartLine && r.selStartColumn < r.caretColumn &&
                                 r.caretColumn < r.selEndColumn;
    if (afterEnd) {
        r.selEndColumn = r.caretColumn;
        r.selEndLine = r.caretLine;
    } else if (beforeStart || betweenLines || insideStartLine) {
        r.selStartColumn = r.caretColumn;
        r.selStartLine = r.caretLine;
    }
}

std::u16string selectedText(const StateRecord& r) {
    // Reversed lines or untouched fields give empty text.
    if (noSelectionFields(r) || r.selStartLine > r.selEndLine) return {};
    const auto& first = lineAt(r, r.selStartLine);
    if (r.selStartLine == r.selEndLine) {
        // The end column is exclusive: start 3, end 6 on "abcdefg" takes three characters from the
        // third, "cde".
        return leftPart(partFrom(first, r.selStartColumn),
                        static_cast<long long>(r.selEndColumn) - r.selStartColumn);
    }
    std::u16string text = partFrom(first, r.selStartColumn);
    for (int line = r.selStartLine + 1; line < r.selEndLine; ++line) {
        text += u"\r\n";
        text += lineAt(r, line);
    }
    text += u"\r\n";
    // The last line gives only the characters before selEndColumn.
    text += leftPart(lineAt(r, r.selEndLine), r.selEndColumn - 1LL);
    return text;
}

std::u16string Editor::selectedText() const { return lz::selectedText(record_); }

void Editor::keyDown(int keyCode, bool shiftAlone) {
    if (!state_.acceptsInput()) return;
    if (shiftAlone) {
        // The snapshot is taken only when a selection begins, so extending it keeps the state from
        // before the first Shift move.
        if (noSelectionFields(record_)) {
            state_.snapshotForUndo();
            record_.selStartColumn = record_.selEndColumn = record_.caretColumn;
            record_.selStartLine = record_.selEndLine = record_.caretLine;
        }
        moveCaret(record_, keyCode);
        stretchSelection(record_);
        bringCaretIntoView();
        redraw();
    } else if (keyCode == keyDelete) {
        state_.snapshotForUndo();
        if (hasSelection(record_)) {
            clearSelection();
        } else if (std::u16string* line = lineSlot(record_, record_.caretLine)) {
            caretBackToLineEnd();
            // Clamped first, so a caret left past the end by Up or Down counts as at the end.
            if (record_.caretColumn >= endColumn(record_, record_.caretLine)) {
                if (record_.caretLine < kLineCount) {
                    *line += lineAt(record_, record_.caretLine + 1);
                    moveLinesUp(record_, record_.caretLine + 1, 1);
                    updateVerticalScrollRange();
                }
            } else {
                line->erase(static_cast<std::size_t>(std::max(record_.caretColumn, 1) - 1), 1);
            }
        }
        bringCaretIntoView();
        redraw();
    } else if (keyCode >= keyEnd && keyCode <= keyDownArrow) {
        // The snapshot is taken even when the caret cannot move; any selection is dropped.
        state_.snapshotForUndo();
        forgetSelection(record_);
        if (moveCaret(record_, keyCode)) {
            bringCaretIntoView();
            redraw();
        }
    }
    // Runs for every key, refused ones included.
    ports_.host.showCaretMark();
    ports_.host.refreshHint();
}

}  // namespace lz
