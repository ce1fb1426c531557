// Redraw, bringing the caret into view, and the scroll bars' ranges.
#include <algorithm>
#include <utility>

#include "model/editor.h"
#include "model/line_text.h"
#include "model/scroll_suppression.h"

namespace lz {

void Editor::redraw() {
    // Column and line are raised to at least 1 before layout, so layoutPicture never sees a caret
    // at line or column 0.
    if (record_.caretLine < 1) record_.caretLine = 1;
    if (record_.caretColumn < 1) record_.caretColumn = 1;
    picture_ = layoutPicture(record_, CalculatorState::operatorTokens(), state_.functionTokens,
                             ports_.surface, composition_, &resultMarks_);
    {
        // Only inside this block does the guard hold suppressScrollEvents; a horizontalScrolled
        // call that the new maximum causes stores scrollColumn but returns before redraw, so
        // redraw does not call itself.
        SuppressScrollEvents suppress(suppressScrollEvents);
        ports_.horizontalBar.setMaximum(picture_.horizontalMaximum);
    }
    ports_.host.repaint();
}

void Editor::setResultMarks(ResultMarks marks) {
    // Equal marks skip the layout and repaint.
    if (marks == resultMarks_) return;
    resultMarks_ = std::move(marks);
    redraw();
}

void Editor::setComposition(Composition composition) {
    if (composition == composition_) return;
    composition_ = std::move(composition);
    // The bars move first, under suppression, so the scrolled handlers only store topLine and
    // scrollColumn; the single redraw after that lays out with the new positions.
    bringCaretIntoView();
    redraw();
}

void Editor::setBar(ScrollBar& bar, int value, bool raiseMaximum) {
    // With raiseMaximum the range grows to reach value before it is set; scrolling up passes false
    // because a line above topLine already lies inside the range.
    if (raiseMaximum && bar.maximum() < value) bar.setMaximum(value);
    bar.setValue(value);
}

// The caret's x counts the text being composed before the input method's cursor.
void Editor::bringCaretIntoView() {
    scrollIntoViewAt(record_.caretLine, caretOffset(record_, ports_.surface, composition_));
}

void Editor::scrollIntoView(int line, int column) {
    scrollIntoViewAt(line, textWidthBefore(record_, ports_.surface, line, column));
}

void Editor::scrollIntoViewAt(int line, int x) {
    const EditorMetrics m = metrics();
    SuppressScrollEvents suppress(suppressScrollEvents);
    if (line < record_.topLine) {
        setBar(ports_.verticalBar, line, false);
    }
    if (line > lastShownLine(m, record_.topLine)) {
        setBar(ports_.verticalBar, line - m.visibleLines + 1, true);
    }
    const int scrolled = scrollOffset(record_);
    if (x < scrolled) {
        setBar(ports_.horizontalBar, x / 5, true);
    } else if (x > m.textWidth + scrolled) {
        const int over = x - m.textWidth;
        // A negative over is divided rounding down: over -7 gives (-11)/5 = -2, where -7/5 would
        // give -1.
        setBar(ports_.horizontalBar, over >= 0 ? over / 5 : (over - 4) / 5, true);
    }
}

void Editor::updateVerticalScrollRange() {
    const int last = lastLineWithText(record_);
    // With every line empty the range is left as it is.
    if (last < 1) return;
    SuppressScrollEvents suppress(suppressScrollEvents);
    // The last text line can reach the bottom: last 100 and 20 visible lines give a maximum of 81,
    // never below 1.
    ports_.verticalBar.setMaximum(std::max(last - metrics().visibleLines + 1, 1));
}

void Editor::verticalScrolled(int value) {
    if (!state_.acceptsInput()) return;
    // topLine is stored even while suppressed, so the record follows the bar; only a scroll with
    // no guard in place redraws and takes focus back.
    record_.topLine = value;
    if (suppressScrollEvents) return;
    redraw();
    ports_.host.focusEditor();
}

void Editor::horizontalScrolled(int value) {
    if (!state_.acceptsInput()) return;
    record_.scrollColumn = value;
    if (suppressScrollEvents) return;
    redraw();
    ports_.host.focusEditor();
}

}  // namespace lz
