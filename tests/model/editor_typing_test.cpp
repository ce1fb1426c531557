// Typing, input replacement, Backspace and deleting the selection.
#include <gtest/gtest.h>

#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

struct TypingCase {
    const char* name;
    std::u16string before;
    int column;
    std::u16string keys;
    bool replace;
    std::u16string after;
    int columnAfter;
};

TEST(EditorTyping, InsertsAndReplacesAtTheCaret) {
    // Replacement turns some ASCII signs and characters into other signs and makes every bracket
    // round. It leaves the ASCII minus alone and keeps each key one character long, so five keys
    // from column 1 leave the caret at 6. A caret past the end types at the end, so "xy" at column
    // 9 of "12" leaves it at 5.
    const TypingCase cases[] = {
        {"ascii signs replaced", u"", 1, u"3+5*2", true, u"3＋5×2", 6},
        {"words and slashes", u"", 1, u"加减乘除/_^", true, u"＋－×÷÷－＾", 8},
        {"brackets become round", u"", 1, u"（［｛[{）］｝]}", true, u"((((()))))", 11},
        {"ascii minus stays", u"", 1, u"5-3", true, u"5-3", 4},
        {"replacement off keeps keys", u"", 1, u"3+5*2^加", false, u"3+5*2^加", 8},
        {"inside a line", u"12", 2, u"x", true, u"1x2", 3},
        {"at column 1", u"12", 1, u"x", true, u"x12", 2},
        {"past the end appends at the end", u"12", 9, u"xy", true, u"12xy", 5},
        {"a tab is typed", u"", 1, u"\t", true, u"\t", 2},
    };
    // The hint count must rise once per key sent, replaced or not, so "3+5*2" gives five hints.
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, c.before);
        f.caretAt(c.column, 1);
        f.record().replaceInput = c.replace ? -1 : 0;
        f.type(c.keys);
        EXPECT_EQ(f.line(1), c.after) << c.name;
        EXPECT_EQ(f.record().caretColumn, c.columnAfter) << c.name;
        EXPECT_EQ(f.host.hints, static_cast<int>(c.keys.size())) << c.name;
    }
}

// Escape and Ctrl with a letter bring control characters: invisible in the
// line, they would be saved and would break its evaluation.
TEST(EditorTyping, LeavesOutControlCharactersQuietly) {
    // Includes DEL and C1 codes beside the C0 ones. keyPress must return 0 for each, so the key is
    // swallowed.
    const std::u16string keys[] = {u"\x1b", u"\x01", u"\x16", u"\x1a", u"\x7f", u"\x85", u"\x9f",
                                   u"\x0a", u"\x00"};
    for (const std::u16string& key : keys) {
        EditorFixture f;
        // A key sound is set so that any sound played would show up in sound.played.
        f.record().keySound = u"键音01.WAV";
        f.setLine(1, u"12");
        f.caretAt(2, 1);
        f.select(1, 1, 2, 1);
        // The undo copy is marked with a text no keystroke here could produce, so any saving of
        // undo would show as a change.
        f.state.undoRecord = f.record();
        f.state.undoRecord.lines[0] = u"undo copy";
        EXPECT_EQ(f.editor.keyPress(key[0]), 0) << int(key[0]);
        EXPECT_EQ(f.line(1), u"12") << int(key[0]);  // the selection is not deleted either
        EXPECT_EQ(f.record().caretColumn, 2) << int(key[0]);
        EXPECT_EQ(f.state.undoRecord.lines[0], u"undo copy") << int(key[0]);
        EXPECT_TRUE(f.sound.played.empty()) << int(key[0]);
        EXPECT_EQ(f.host.beeps, 0) << int(key[0]);
    }
}

TEST(EditorTyping, RefusesPastFiveHundredCharactersExceptAtColumnOne) {
    EditorFixture f;
    const std::u16string full(500, u'1');
    f.setLine(1, full);
    f.caretAt(2, 1);
    // A 500-character line refuses a key at column 2: keyPress hands the key back, line and caret
    // stay, and one beep sounds.
    EXPECT_EQ(f.editor.keyPress(u'2'), u'2');
    EXPECT_EQ(f.line(1), full);
    EXPECT_EQ(f.record().caretColumn, 2);
    EXPECT_EQ(f.host.beeps, 1);

    // At column 1 the key is inserted anyway, making 501 characters, and no further beep sounds.
    f.caretAt(1, 1);
    f.editor.keyPress(u'2');
    EXPECT_EQ(f.line(1), u"2" + full);
    EXPECT_EQ(f.host.beeps, 1);

    // A 499-character line takes one key at its end and reaches exactly 500.
    f.setLine(2, std::u16string(499, u'1'));
    f.caretAt(500, 2);
    f.editor.keyPress(u'2');
    EXPECT_EQ(f.line(2).size(), 500u);
}

TEST(EditorTyping, TypingReplacesTheSelectionAndKeepsAnUndoCopy) {
    EditorFixture f;
    f.setLine(1, u"abc");
    f.setLine(2, u"def");
    f.setLine(3, u"ghi");
    f.select(2, 1, 3, 3);
    f.caretAt(3, 3);
    f.editor.keyPress(u'X');
    EXPECT_EQ(f.line(1), u"aXi");
    EXPECT_EQ(f.line(2), u"");
    EXPECT_EQ(f.record().caretColumn, 3);
    EXPECT_EQ(f.record().caretLine, 1);
    EXPECT_EQ(f.record().selStartLine, 0);
    EXPECT_EQ(f.state.undoRecord.lines[1], u"def");
    f.state.exchangeWithUndo();
    EXPECT_EQ(f.line(1), u"abc");
}

TEST(EditorTyping, DeletingTheSelectionPullsLaterLinesUp) {
    EditorFixture f;
    for (int i = 1; i <= 1000; ++i) f.setLine(i, u"L" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
    f.select(2, 2, 1, 5);
    f.editor.clearSelection();
    EXPECT_EQ(f.line(2), u"LL5");
    EXPECT_EQ(f.line(3), u"L6");
    EXPECT_EQ(f.line(996), u"L9");
    EXPECT_EQ(f.line(997), u"L0");  // the old line 1000
    EXPECT_EQ(f.line(998), u"");
    EXPECT_EQ(f.line(1000), u"");
    EXPECT_EQ(f.record().caretLine, 2);
    EXPECT_EQ(f.record().caretColumn, 2);
}

TEST(EditorTyping, DeletingASelectionBeyondTheLinesOnlyClearsIt) {
    EditorFixture f;
    f.setLine(1, u"abc");
    f.select(1, 1200, 1, 1300);
    f.editor.clearSelection();
    EXPECT_EQ(f.line(1), u"abc");
    EXPECT_EQ(f.record().selStartLine, 0);
}

struct BackspaceCase {
    const char* name;
    int column, line;
    std::u16string line4, line5, line6;
    std::u16string after4, after5;
    int columnAfter, lineAfter;
};

TEST(EditorBackspace, RemovesJoinsOrMovesTheCaret) {
    const BackspaceCase cases[] = {
        {"inside a line", 3, 5, u"ab", u"cde", u"f", u"ab", u"ce", 2, 5},
        {"at column 1 joins", 1, 5, u"ab", u"cde", u"f", u"abcde", u"f", 3, 4},
        {"past the end removes the last", 9, 5, u"ab", u"cde", u"f", u"ab", u"cd", 3, 5},
        {"at the end removes the last", 4, 5, u"ab", u"cde", u"f", u"ab", u"cd", 3, 5},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(4, c.line4);
        f.setLine(5, c.line5);
        f.setLine(6, c.line6);
        f.setLine(1000, u"last");
        f.caretAt(c.column, c.line);
        f.editor.keyPress(kBackspaceKey);
        EXPECT_EQ(f.line(4), c.after4) << c.name;
        EXPECT_EQ(f.line(5), c.after5) << c.name;
        EXPECT_EQ(f.record().caretColumn, c.columnAfter) << c.name;
        EXPECT_EQ(f.record().caretLine, c.lineAfter) << c.name;
        EXPECT_EQ(f.line(c.lineAfter == 4 ? 999 : 1000), u"last") << c.name;
    }
}

TEST(EditorBackspace, AtTheStartOfLineOneChangesNothing) {
    EditorFixture f;
    f.setLine(1, u"12");
    f.editor.keyPress(kBackspaceKey);
    EXPECT_EQ(f.line(1), u"12");
    EXPECT_EQ(f.record().caretColumn, 1);
}

// Shift alone starts an empty selection at the caret. The first Backspace only removes that
// selection, and only the second deletes the character before column 3.
TEST(EditorBackspace, AfterAShiftPressOnlyRemovesTheEmptySelection) {
    EditorFixture f;
    f.setLine(1, u"123");
    f.caretAt(3, 1);
    f.editor.keyDown(keyShift, true);  // Shift alone
    EXPECT_EQ(f.record().selStartColumn, 3);
    EXPECT_EQ(f.editor.selectedText(), u"");
    f.editor.keyPress(kBackspaceKey);
    EXPECT_EQ(f.line(1), u"123");
    EXPECT_EQ(f.record().selStartColumn, 0);
    f.editor.keyPress(kBackspaceKey);
    EXPECT_EQ(f.line(1), u"13");
}

}  // namespace
}  // namespace lz::testing
