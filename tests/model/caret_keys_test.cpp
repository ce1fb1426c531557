// Caret keys, Shift selection, Delete and the selected text.
#include <gtest/gtest.h>

#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// One key press: a key code and whether Shift is held.
struct Step {
    int key;
    bool shift;
};

// Columns and lines count from 1, and all four selection figures at 0 mean there is no selection.
struct SelectionCase {
    const char* name;
    int column, line;
    std::vector<Step> steps;
    int startColumn, startLine, endColumn, endLine;
    std::u16string text;
};

// Shift moves whichever end of the selection the key reaches: two Shift+Right from column 3 select
// 3 to 5, and Shift+Left then moves the start to 4.
TEST(ShiftSelection, StretchesWithoutAFixedAnchor) {
    const SelectionCase cases[] = {
        {"shift+end", 2, 1, {{keyEnd, true}}, 2, 1, 6, 1, u"2345"},
        {"shift+right twice", 3, 1, {{keyRightArrow, true}, {keyRightArrow, true}}, 3, 1, 5, 1, u"34"},
        {"then shift+left moves the start", 3, 1,
         {{keyRightArrow, true}, {keyRightArrow, true}, {keyLeftArrow, true}}, 4, 1, 5, 1, u"4"},
        {"shift+left", 3, 1, {{keyLeftArrow, true}}, 2, 1, 3, 1, u"2"},
        {"shift+down", 3, 1, {{keyDownArrow, true}}, 3, 1, 3, 2, u"345\r\nab"},
        {"shift+down twice", 3, 1, {{keyDownArrow, true}, {keyDownArrow, true}}, 3, 1, 3, 3,
         u"345\r\nabcdefghij\r\nxy"},
        {"shift+up", 2, 3, {{keyUpArrow, true}}, 2, 2, 2, 3, u"bcdefghij\r\nx"},
        {"shift+home then shift+end", 3, 1, {{keyHome, true}, {keyEnd, true}}, 1, 1, 6, 1, u"12345"},
        {"shift alone", 3, 1, {{16, true}}, 3, 1, 3, 1, u""},
        {"plain key clears", 3, 1, {{keyRightArrow, true}, {keyRightArrow, false}}, 0, 0, 0, 0, u""},
        {"ctrl+shift acts plain", 3, 1, {{keyRightArrow, false}}, 0, 0, 0, 0, u""},
        {"shift+right at line end wraps", 6, 1, {{keyRightArrow, true}}, 6, 1, 1, 2, u"\r\n"},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, u"12345");
        f.setLine(2, u"abcdefghij");
        f.setLine(3, u"xyz");
        f.caretAt(c.column, c.line);
        for (const auto& step : c.steps) f.editor.keyDown(step.key, step.shift);
        const auto& r = f.record();
        EXPECT_EQ(r.selStartColumn, c.startColumn) << c.name;
        EXPECT_EQ(r.selStartLine, c.startLine) << c.name;
        EXPECT_EQ(r.selEndColumn, c.endColumn) << c.name;
        EXPECT_EQ(r.selEndLine, c.endLine) << c.name;
        EXPECT_EQ(f.editor.selectedText(), c.text) << c.name;
        // Each key press, with or without Shift, must ask the host for one hint.
        EXPECT_EQ(f.host.hints, static_cast<int>(c.steps.size())) << c.name;
    }
}

// A plain caret key clears the selection made first, so selStartLine must read 0 afterwards.
TEST(CaretKeys, MoveWithinTheDocument) {
    struct Case {
        const char* name;
        int key, column, line;
        int columnAfter, lineAfter;
    };
    const Case cases[] = {
        {"left at line 1 start", keyLeftArrow, 1, 1, 1, 1},
        {"left wraps", keyLeftArrow, 1, 2, 6, 1},
        {"right wraps", keyRightArrow, 6, 1, 1, 2},
        {"right past the end wraps", keyRightArrow, 9, 1, 1, 2},
        {"right at end of line 1000", keyRightArrow, 1, 1000, 1, 1000},
        {"down at line 1000", keyDownArrow, 4, 1000, 4, 1000},
        {"up keeps a long column", keyUpArrow, 9, 2, 9, 1},
        {"end", keyEnd, 1, 2, 11, 2},
        {"home", keyHome, 7, 2, 1, 2},
        {"left past the end", keyLeftArrow, 9, 1, 8, 1},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, u"12345");
        f.setLine(2, u"abcdefghij");
        f.select(1, 1, 2, 1);
        f.caretAt(c.column, c.line);
        f.editor.keyDown(c.key, false);
        EXPECT_EQ(f.record().caretColumn, c.columnAfter) << c.name;
        EXPECT_EQ(f.record().caretLine, c.lineAfter) << c.name;
        EXPECT_EQ(f.record().selStartLine, 0) << c.name;
    }
}

// The caret may stand past a short line's end. Typing first moves it to the end, and the new
// column then holds across the next vertical move.
TEST(CaretKeys, UpOntoAShortLineThenTypingAppends) {
    EditorFixture f;
    f.setLine(1, u"abc");
    f.setLine(2, u"123456789012");
    f.caretAt(9, 2);
    f.editor.keyDown(keyUpArrow, false);
    EXPECT_EQ(f.record().caretColumn, 9);  // a vertical move keeps the column
    f.editor.keyPress(u'd');
    EXPECT_EQ(f.line(1), u"abcd");
    EXPECT_EQ(f.record().caretColumn, 5);  // typing first brought the caret to the end
    f.editor.keyDown(keyDownArrow, false);
    EXPECT_EQ(f.record().caretColumn, 5);
}

// A name typed on a short line after a vertical move is found by Enter, as
// the caret stands right after it.
TEST(CaretKeys, ANameTypedAfterADownMoveOpensTheDialog) {
    EditorFixture f;
    f.setLine(1, u"Sin(30)");
    f.caretAt(8, 1);
    f.editor.keyDown(keyDownArrow, false);
    f.type(u"Syx\r");
    ASSERT_EQ(f.host.requests.size(), 1u);
    EXPECT_EQ(f.host.requests[0], u"SYX,1");
    EXPECT_EQ(f.line(2), u"Syx");
}

TEST(DeleteKey, RemovesAfterTheCaretOrJoinsTheNextLine) {
    struct Case {
        const char* name;
        int column, line;
        std::u16string line3, line4, after3, after4;
        int columnAfter;
    };
    // A caret past the line's end deletes as if it stood at the end: the join leaves it at column
    // 4, right after abc.
    const Case cases[] = {
        {"inside", 2, 3, u"abc", u"def", u"ac", u"def", 2},
        {"at the end joins", 4, 3, u"abc", u"def", u"abcdef", u"g", 4},
        {"past the end joins", 9, 3, u"abc", u"def", u"abcdef", u"g", 4},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(3, c.line3);
        f.setLine(4, c.line4);
        f.setLine(5, u"g");
        f.setLine(1000, u"z");
        f.caretAt(c.column, c.line);
        f.editor.keyDown(keyDelete, false);
        EXPECT_EQ(f.line(3), c.after3) << c.name;
        EXPECT_EQ(f.line(4), c.after4) << c.name;
        EXPECT_EQ(f.record().caretColumn, c.columnAfter) << c.name;
        const bool joined = c.after4 == u"g";
        EXPECT_EQ(f.line(1000), joined ? u"" : u"z") << c.name;
    }
}

TEST(DeleteKey, DeletesTheSelectionAndDoesNothingAtTheEndOfLineThousand) {
    EditorFixture f;
    f.setLine(1, u"abc");
    f.setLine(2, u"def");
    f.select(3, 1, 2, 2);
    f.editor.keyDown(keyDelete, false);
    EXPECT_EQ(f.line(1), u"abef");
    EXPECT_EQ(f.line(2), u"");

    f.setLine(1000, u"end");
    f.caretAt(4, 1000);
    f.editor.keyDown(keyDelete, false);
    EXPECT_EQ(f.line(1000), u"end");
}

}  // namespace
}  // namespace lz::testing
