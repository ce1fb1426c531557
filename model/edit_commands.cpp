/*
 * Carries out the edit menu commands on the live record through the Editor's helpers for removing
 * a selection, scrolling and redrawing. Every command but copy first asks acceptsInput, and those
 * that change text take an undo snapshot before doing so. Scroll-bar values are set inside a
 * SuppressScrollEvents scope on the editor's flag. Undo swaps the live and undo records, so a
 * second undo brings the undone state back.
 */
#include "model/edit_commands.h"

#include <algorithm>

#include "model/caret_keys.h"
#include "model/line_text.h"
#include "model/scroll_suppression.h"

namespace lz {

// "a\r\nb\rc" gives "a", "b", "c"; CR LF counts as one break, and a text ending in a break gives
// an empty last piece. Text after maxPieces pieces is dropped.
std::vector<std::u16string> splitAtAnyLineBreak(std::u16string_view text, std::size_t maxPieces) {
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    while (pieces.size() < maxPieces) {
        const auto lineBreak = text.find_first_of(u"\r\n", start);
        pieces.emplace_back(text.substr(start, lineBreak - start));
        if (lineBreak == std::u16string_view::npos) break;
        start = lineBreak + 1;
        if (text[lineBreak] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
    }
    return pieces;
}

EditCommands::EditCommands(CalculatorState& state, Editor& editor, ScrollBar& verticalBar,
                           ScrollBar& horizontalBar, TextClipboard& clipboard)
    : state_(state), record_(state.record), editor_(editor), vertical_(verticalBar),
      horizontal_(horizontalBar), clipboard_(clipboard) {}

void EditCommands::undo() {
    if (!state_.acceptsInput()) return;
    state_.exchangeWithUndo();
    // The swapped-in formulas may differ, so the name lists are built again.
    state_.rebuildTokenLists();
    const int top = record_.topLine;
    const int column = record_.scrollColumn;
    editor_.updateVerticalScrollRange();
    {
        SuppressScrollEvents suppress(editor_.suppressScrollEvents);
        // The maximum is raised first so that the restored value lies within the bar's range.
        if (vertical_.maximum() < top) vertical_.setMaximum(top);
        vertical_.setValue(top);
        if (horizontal_.maximum() < column) horizontal_.setMaximum(column);
        horizontal_.setValue(column);
    }
    editor_.redraw();
}

// The CR LF joins from selectedText become LF: "a\r\nb" gives "a\nb".
std::u16string EditCommands::clipboardText() const {
    std::u16string text = selectedText(record_);
    std::u16string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        joined.push_back(text[i]);
    }
    return joined;
}

void EditCommands::cut() {
    if (!state_.acceptsInput()) return;
    if (!hasSelection(record_)) return;
    state_.snapshotForUndo();
    const std::u16string text = clipboardText();
    editor_.clearSelection();
    // An empty selection's text leaves the clipboard as it was.
    if (!text.empty()) {
        clipboard_.clear();
        clipboard_.setText(text);
    }
    editor_.bringCaretIntoView();
    editor_.redraw();
}

void EditCommands::copy() {
    if (!hasSelection(record_)) return;
    const std::u16string text = clipboardText();
    if (text.empty()) return;
    clipboard_.clear();
    clipboard_.setText(text);
}

void EditCommands::paste() {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    editor_.clearSelection();
    const std::u16string text = clipboard_.hasText() ? clipboard_.text() : std::u16string();
    if (text.empty()) {
        editor_.redraw();  // the deleted selection must not stay on screen
        return;
    }
    // More pieces than lines could never land.
    const auto pieces = splitAtAnyLineBreak(text, static_cast<std::size_t>(kLineCount) + 1);
    // m is the number of line breaks taken: "x\ny" gives 1.
    const int m = static_cast<int>(pieces.size()) - 1;
    const int caretLine = std::clamp(record_.caretLine, 1, kLineCount);
    record_.caretLine = caretLine;
    std::u16string& line = *lineSlot(record_, caretLine);
    const std::u16string before = leftPart(line, record_.caretColumn - 1LL);
    const std::u16string after = partFrom(line, record_.caretColumn);
    // The room left on the caret line under kMaxPastedLineLength, zero when the old text already
    // fills it: 10 characters before and 5 after leave 32752.
    const std::size_t room = kMaxPastedLineLength - std::min(kMaxPastedLineLength, before.size() + after.size());
    const std::u16string_view first = cutTo(pieces.front(), room);
    line = before;
    line += first;
    line += after;
    // The text after the caret stays on the caret line, behind the first piece. Lines below are
    // pushed down only when the pasted block ends before the last line; otherwise the later pieces
    // are written over the lines already there, and pieces past the last line are dropped.
    if (m > 0 && caretLine + m < kLineCount) moveLinesDown(record_, caretLine + 1, m);
    for (int k = 1; k <= m && caretLine + k <= kLineCount; ++k) {
        *lineSlot(record_, caretLine + k) =
            std::u16string(cutTo(pieces[static_cast<std::size_t>(k)], kMaxPastedLineLength));
    }
    // A multi-line paste leaves the caret at the end of its last line; a single piece moves it
    // right by that piece's length, capped at INT32_MAX.
    if (m > 0) {
        record_.caretLine = std::min(caretLine + m, kLineCount);
        record_.caretColumn = static_cast<std::int32_t>(lineAt(record_, record_.caretLine).size()) + 1;
    } else {
        record_.caretColumn = static_cast<std::int32_t>(
            std::min<long long>(record_.caretColumn + static_cast<long long>(first.size()), INT32_MAX));
    }
    editor_.updateVerticalScrollRange();
    editor_.bringCaretIntoView();
    editor_.redraw();
}

void EditCommands::deleteSelection() {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    editor_.clearSelection();
    editor_.bringCaretIntoView();
    editor_.redraw();
}

void EditCommands::selectAll() {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    // With no text at all the selection is (1,1)-(1,1).
    const int last = lastLineWithText(record_);
    record_.selStartColumn = 1;
    record_.selStartLine = 1;
    if (last >= 1) {
        record_.selEndColumn = static_cast<std::int32_t>(lineAt(record_, last).size()) + 1;
        record_.selEndLine = last;
    } else {
        record_.selEndColumn = 1;
        record_.selEndLine = 1;
    }
    editor_.redraw();
}

void EditCommands::clearAll() {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    for (auto& line : record_.lines) line.clear();
    {
        SuppressScrollEvents suppress(editor_.suppressScrollEvents);
        // Horizontal value 0 matches scrollColumn 0 below.
        vertical_.setMaximum(1);
        vertical_.setValue(1);
        horizontal_.setMaximum(1);
        horizontal_.setValue(0);
    }
    record_.scrollColumn = 0;
    record_.topLine = 1;
    record_.caretColumn = 1;
    record_.caretLine = 1;
    forgetSelection(record_);
    editor_.redraw();
}

void EditCommands::putFileLines(const std::vector<std::u16string>& lines) {
    if (!state_.acceptsInput()) return;
    state_.snapshotForUndo();
    // Only the first kLineCount file lines are used; record lines past the file's end keep their
    // text.
    const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(kLineCount));
    for (std::size_t i = 0; i < count; ++i) record_.lines[i] = lines[i];
    editor_.updateVerticalScrollRange();
    editor_.redraw();
}

}  // namespace lz
