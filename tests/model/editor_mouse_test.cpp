// The mouse on the editor model: point to text, press, drag, double click,
// and the wheel, on a font where every character is 10 pixels wide and a
// line 21 pixels high.
#include <gtest/gtest.h>

#include "model/editor_mouse.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Drives EditorMouse through a shared fixture whose three text lines are set before every case,
// then reads the caret, selection, undo copy, host counters and scroll value back from the record.
// Table tests build a fresh fixture for each row, so no case sees another's state. pointToText is
// checked alone on a bare EditorFixture. Press, drag and double click are checked in that order,
// since a drag and a double click both work from the caret a press has placed. WheelSteps is
// tested apart, as an accumulator fed raw wheel deltas one call at a time.
struct MouseFixture : EditorFixture {
    EditorMouse mouse{state, editor, surface, host, vertical};
    MouseFixture() {
        setLine(1, u"12345");
        setLine(2, u"abcdefghij");
        setLine(3, u"xyz");
    }
    // Checks all four selection bounds and tags each failure with the case name; the tests write
    // 0, 0, 0, 0 to mean no selection.
    void expectSelection(int startColumn, int startLine, int endColumn, int endLine, const char* name) {
        const auto& r = record();
        EXPECT_EQ(r.selStartColumn, startColumn) << name;
        EXPECT_EQ(r.selStartLine, startLine) << name;
        EXPECT_EQ(r.selEndColumn, endColumn) << name;
        EXPECT_EQ(r.selEndLine, endLine) << name;
    }
};

TEST(PointToText, MapsThePointerToALineAndColumn) {
    struct Case {
        const char* name;
        int topLine, scrollColumn, x, y;
        TextPoint expected;
    };
    const Case cases[] = {
        {"start of line 1", 1, 0, 0, 0, {1, 1}},
        {"on the third character", 1, 0, 25, 5, {1, 3}},
        {"last pixel before the third", 1, 0, 20, 5, {1, 2}},
        {"right of the line's end", 1, 0, 500, 5, {1, 6}},
        {"middle of line 2", 1, 0, 55, 21 + 10, {2, 6}},
        {"below the last line with text", 1, 0, 30, 21 * 7 + 3, {8, 1}},
        {"scrolled down", 5, 0, 15, 3, {5, 1}},
        {"scrolled right", 1, 2, 15, 5, {1, 3}},
        {"above the first line", 1, 0, 15, -1, {0, 1}},
        {"far below line 1000", 995, 0, 0, 21 * 50, {1001, 1}},
    };
    for (const auto& c : cases) {
        // A new fixture per row keeps topLine and scrollColumn from leaking into the next case.
        EditorFixture f;
        f.setLine(1, u"12345");
        f.setLine(2, u"abcdefghij");
        f.record().topLine = c.topLine;
        f.record().scrollColumn = c.scrollColumn;
        EXPECT_EQ(pointToText(f.record(), f.surface, c.x, c.y), c.expected) << c.name;
    }
}

TEST(EditorMouse, PressPlacesTheCaretAndClearsTheSelection) {
    struct Case {
        const char* name;
        int x, y, column, line;
    };
    const Case cases[] = {
        {"middle of a line", 25, 5, 3, 1},
        {"right of the end", 300, 25, 11, 2},
        {"below every line shown", 40, 21 * 9 + 2, 1, 10},
    };
    for (const auto& c : cases) {
        MouseFixture f;
        f.select(1, 1, 3, 2);
        // The record is saved before the press to prove that the press stored exactly this state
        // as the undo copy.
        const StateRecord before = f.record();
        f.mouse.leftPress(c.x, c.y);
        EXPECT_EQ(f.record().caretColumn, c.column) << c.name;
        EXPECT_EQ(f.record().caretLine, c.line) << c.name;
        f.expectSelection(0, 0, 0, 0, c.name);
        EXPECT_EQ(f.state.undoRecord, before) << c.name;
        EXPECT_EQ(f.host.hints, 1) << c.name;
        EXPECT_GE(f.host.repaints, 1) << c.name;
    }
    MouseFixture f;
    f.record().topLine = 995;
    f.mouse.leftPress(0, 21 * 40);
    EXPECT_EQ(f.record().caretLine, 1000);
}

TEST(EditorMouse, DragSelectsBetweenTheCaretAndThePointer) {
    struct Case {
        const char* name;
        int topLine, x, y;
        int startColumn, startLine, endColumn, endLine;
    };
    // Each drag starts with a press on line 2 before "d" (column 4).
    const Case cases[] = {
        {"forward on the line", 1, 75, 25, 4, 2, 8, 2},
        {"forward to a later line", 1, 15, 21 * 2 + 4, 4, 2, 2, 3},
        {"back on the line", 1, 5, 25, 1, 2, 4, 2},
        {"back to an earlier line", 1, 45, 4, 5, 1, 4, 2},
        {"on the press point", 1, 35, 25, 4, 2, 4, 2},
        {"past the last line is line 1000", 1, 0, 21 * 1200, 4, 2, 1, 1000},
        {"above the first line changes nothing", 1, 5, -3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        MouseFixture f;
        f.mouse.leftPress(35, 25);
        ASSERT_EQ(f.record().caretColumn, 4);
        f.mouse.leftDrag(c.x, c.y);
        f.expectSelection(c.startColumn, c.startLine, c.endColumn, c.endLine, c.name);
        EXPECT_EQ(f.record().caretColumn, 4) << c.name;
        EXPECT_EQ(f.record().caretLine, 2) << c.name;
    }
}

// Each drag step stores its own undo copy. Undo therefore returns the selection after the first
// step (x 55 is column 6), not the empty state left by the press.
TEST(EditorMouse, EachDragStepIsOneUndo) {
    MouseFixture f;
    f.mouse.leftPress(35, 25);
    f.mouse.leftDrag(55, 25);
    f.mouse.leftDrag(75, 25);
    f.state.exchangeWithUndo();
    f.expectSelection(4, 2, 6, 2, "undo of the last move");
}

// The line selection runs from column 1 to one past the last character, 11 for ten characters, and
// the caret stays at column 4.
TEST(EditorMouse, DoubleClickSelectsTheCaretLine) {
    MouseFixture f;
    f.mouse.leftPress(35, 25);
    f.mouse.doubleClick();
    f.expectSelection(1, 2, 11, 2, "ten characters");
    EXPECT_EQ(f.editor.selectedText(), u"abcdefghij");
    EXPECT_EQ(f.record().caretColumn, 4);
}

TEST(EditorMouse, WheelMovesTheViewOneLinePerNotch) {
    struct Case {
        const char* name;
        int maximum, value, notches, expected;
    };
    // A negative notch count scrolls toward later lines, one line per notch, and the value stays
    // within 1 and the maximum. topLine must follow the scroll value, and the suppress flag must
    // be off again afterwards.
    const Case cases[] = {
        {"toward the user", 998, 1, -1, 2},
        {"away at the top", 998, 1, 1, 1},
        {"away", 998, 5, 1, 4},
        {"three toward", 998, 5, -3, 8},
        {"toward at the maximum", 7, 7, -1, 7},
        {"no notch", 998, 5, 0, 5},
    };
    for (const auto& c : cases) {
        MouseFixture f;
        f.vertical.setMaximum(c.maximum);
        f.vertical.setValue(c.value);
        f.mouse.wheel(c.notches);
        EXPECT_EQ(f.vertical.value(), c.expected) << c.name;
        EXPECT_EQ(f.record().topLine, c.expected) << c.name;
        EXPECT_FALSE(f.editor.suppressScrollEvents) << c.name;
    }
}

TEST(WheelSteps, GatherFineStepsIntoNotches) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        std::vector<int> notches;
    };
    // Deltas add up until they reach 120 per notch. 40 + 40 + 40 gives a notch on the third call,
    // and the 30 after it starts again from zero. A delta of the other sign drops the remainder,
    // so 60 then -60 gives 0, and the next -60 makes -120, one notch back.
    const Case cases[] = {
        {"one notch each way", {120, -120}, {1, -1}},
        {"a touchpad's small steps", {40, 40, 40, 30}, {0, 0, 1, 0}},
        {"two notches at once", {-240}, {-2}},
        {"turning back drops the rest", {60, -60, -60}, {0, 0, -1}},
        {"no vertical part", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        WheelSteps steps;
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            EXPECT_EQ(steps.add(c.deltas[i]), c.notches[i]) << c.name << " step " << i;
        }
    }
}

}  // namespace
}  // namespace lz::testing
