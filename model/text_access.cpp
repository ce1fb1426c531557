/*
 * Carries out assistive technology's requests on the editor's text by offsets into the whole text.
 * documentPoint turns those offsets into the record's lines and columns. Each public method
 * returns at once unless state_.acceptsInput(). Those that change the record take the undo
 * snapshot first and end in finish(). replace selects the range, has the editor clear that
 * selection, then inserts the new text at the caret through insertAtCaret. scrollTo only moves the
 * view, so it takes no snapshot.
 */
#include "model/text_access.h"

#include <algorithm>

#include "model/edit_commands.h"
#include "model/line_text.h"
#include "model/text_geometry.h"

namespace lz {
namespace {

// Puts text in at the caret exactly there: the caret's line is parted at the
// caret, the text's lines go between, and the caret ends after the text.
// Lines pushed past line 1000 are lost; every line is held to the paste's
// longest line.
void insertAtCaret(StateRecord& record, std::u16string_view text) {
    // m below is the number of breaks, the pieces less one. Example: text "x\ny" with the caret at
    // column 2 of "abc" leaves "ax" on the caret's line. The next line becomes "ybc", and the
    // caret lands on its column 2.
    const auto pieces = splitAtAnyLineBreak(text, static_cast<std::size_t>(kLineCount) + 1);
    const int caretLine = std::clamp(record.caretLine, 1, kLineCount);
    std::u16string& line = *lineSlot(record, caretLine);
    const std::u16string before = leftPart(line, record.caretColumn - 1LL);
    const std::u16string after = partFrom(line, record.caretColumn);
    const int m = static_cast<int>(pieces.size()) - 1;
    // The min keeps the unsigned subtraction from wrapping: a line already longer than
    // kMaxPastedLineLength leaves room 0.
    auto room = [](std::size_t used) { return kMaxPastedLineLength - std::min(kMaxPastedLineLength, used); };
    if (m == 0) {
        const std::u16string_view piece = cutTo(pieces.front(), room(before.size() + after.size()));
        line = before + std::u16string(piece) + after;
        record.caretLine = caretLine;
        record.caretColumn = static_cast<std::int32_t>(before.size() + piece.size()) + 1;
        return;
    }
    line = before + std::u16string(cutTo(pieces.front(), room(before.size())));
    moveLinesDown(record, caretLine + 1, m);
    for (int k = 1; k < m && caretLine + k <= kLineCount; ++k) {
        *lineSlot(record, caretLine + k) = std::u16string(cutTo(pieces[static_cast<std::size_t>(k)], room(0)));
    }
    if (caretLine + m <= kLineCount) {
        const std::u16string_view last = cutTo(pieces.back(), room(after.size()));
        *lineSlot(record, caretLine + m) = std::u16string(last) + after;
        record.caretLine = caretLine + m;
        record.caretColumn = static_cast<std::int32_t>(last.size()) + 1;
    } else {
        // The last piece would fall past the last line, so neither it nor the text that followed
        // the caret is placed, and the caret goes to the end of line kLineCount.
        record.caretLine = kLineCount;
        record.caretColumn = static_cast<std::int32_t>(lineAt(record, kLineCount).size()) + 1;
    }
}

}  // namespace

TextAccess::TextAccess(CalculatorState& state, Editor& editor, EditorHost& host)
    : state_(state), record_(state.record), editor_(editor), host_(host) {}

void TextAccess::moveCaret(int offset) {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    const TextPoint point = documentPoint(record_, offset);
    record_.caretLine = point.line;
    record_.caretColumn = point.column;
    forgetSelection(record_);
    finish();
}

void TextAccess::select(int start, int end) {
    if (!state_.acceptsInput()) return;
    if (start > end) std::swap(start, end);
    // Both ends are clamped before the empty check, so a range lying wholly past the end collapses
    // and unselects.
    start = std::clamp(start, 0, documentLength(record_));
    end = std::clamp(end, 0, documentLength(record_));
    // unselect takes its own snapshot, so returning before the snapshot below keeps this request
    // to one undo step.
    if (start == end) return unselect();
    state_.snapshotForUndo();
    const TextPoint to = selectOffsets(start, end);
    record_.caretLine = to.line;
    record_.caretColumn = to.column;
    finish();
}

void TextAccess::unselect() {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    forgetSelection(record_);
    finish();
}

void TextAccess::replace(int start, int end, std::u16string_view text) {
    if (!state_.acceptsInput()) return;
    if (start > end) std::swap(start, end);
    state_.snapshotForUndo();
    // documentPoint clamps the offsets, so an end past the text stops at its end. The selection
    // must be set before clearSelection, which acts on it.
    selectOffsets(start, end);
    editor_.clearSelection();
    insertAtCaret(record_, text);
    editor_.updateVerticalScrollRange();
    finish();
}

void TextAccess::scrollTo(int start, int end) {
    if (!state_.acceptsInput()) return;
    const TextPoint to = documentPoint(record_, std::max(start, end));
    const TextPoint from = documentPoint(record_, std::min(start, end));
    // The end is scrolled to first and the start last, so when both cannot be shown the start is
    // left in view.
    editor_.scrollIntoView(to.line, to.column);
    editor_.scrollIntoView(from.line, from.column);
    editor_.redraw();
}

TextPoint TextAccess::selectOffsets(int start, int end) {
    const TextPoint from = documentPoint(record_, start);
    const TextPoint to = documentPoint(record_, end);
    record_.selStartLine = from.line;
    record_.selStartColumn = from.column;
    record_.selEndLine = to.line;
    record_.selEndColumn = to.column;
    return to;
}

void TextAccess::finish() {
    // The caret is brought into view before the redraw so the picture shows the scrolled view.
    editor_.bringCaretIntoView();
    editor_.redraw();
    host_.refreshHint();
}

}  // namespace lz
