// Enter: splitting a line, evaluating the text before the caret, and where
// the result and the caret go.
#include <gtest/gtest.h>

#include "model/result_format.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

TEST(EditorEnter, EvaluatesTheTextBeforeTheCaretAndOpensALineBelow) {
    EditorFixture f;
    f.setLine(2, u"next");
    f.type(u"3+5*2");
    EXPECT_EQ(f.editor.keyPress(kEnterKey), 0);
    EXPECT_EQ(f.line(1), u"3＋5×2=13");
    EXPECT_EQ(f.line(2), u"");
    EXPECT_EQ(f.line(3), u"next");
    EXPECT_EQ(f.record().caretLine, 2);
    EXPECT_EQ(f.record().caretColumn, 1);
    // Busy is set once before the evaluation and cleared once after it.
    EXPECT_EQ(f.host.busyChanges, (std::vector<bool>{true, false}));
}

// Each "\r" is an Enter. The Chinese words are shown as signs and evaluated, and 1/3 is shown with
// ÷ and the fixture's 24 decimals.
TEST(EditorEnter, ChineseWordsAreReplacedAndEvaluated) {
    EditorFixture f;
    f.type(u"三加五乘二\r1/3\r");
    EXPECT_EQ(f.line(1), u"三＋五×二=13");
    EXPECT_EQ(f.line(2), u"1÷3=0.333333333333333333333333");
}

TEST(EditorEnter, EvaluatesTrimmedTextButKeepsTheLineAsTyped) {
    struct Case {
        std::u16string line;
        int column;
        std::int16_t decimals;
        std::u16string after1, after2;
    };
    const Case cases[] = {
        {u"12", 3, 24, u"12=12", u""},
        {u"  12  ", 7, 24, u"  12  =12", u""},
        {u"12+1", 3, 24, u"12=12", u"+1"},
        {u"10/3", 5, 2, u"10/3=3.33", u""},
        {u"10/3", 5, 0, u"10/3=3.", u""},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.record().replaceInput = 0;
        f.record().decimals = c.decimals;
        f.setLine(1, c.line);
        f.caretAt(c.column, 1);
        f.editor.keyPress(kEnterKey);
        EXPECT_EQ(f.line(1), c.after1);
        EXPECT_EQ(f.line(2), c.after2);
    }
}

// groupThousands is set, yet the error text follows "=" as it stands.
TEST(EditorEnter, WritesErrorTextsUnformatted) {
    EditorFixture f;
    f.record().groupThousands = -1;
    f.setLine(1, u"1/0");
    f.caretAt(4, 1);
    f.editor.keyPress(kEnterKey);
    EXPECT_NE(f.line(1).find(u"=错误"), std::u16string::npos) << std::string(f.line(1).begin(), f.line(1).end());
}

TEST(EditorEnter, OnBlankTextSplitsTheLineAndLeavesTheCaret) {
    struct Case {
        std::u16string line;
        int column, lineNumber;
        std::u16string current, below;
    };
    // Each case has only blanks or nothing before the caret. Enter splits the line at the caret,
    // leaves the caret where it was, and neither evaluates nor refreshes the hint.
    const Case cases[] = {
        {u"12", 1, 5, u"", u"12"},
        {u"  12", 3, 5, u"  ", u"12"},
        {u"", 1, 5, u"", u""},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(c.lineNumber, c.line);
        f.setLine(6, u"six");
        f.setLine(1000, u"lost");
        f.caretAt(c.column, c.lineNumber);
        f.editor.keyPress(kEnterKey);
        EXPECT_EQ(f.line(5), c.current);
        EXPECT_EQ(f.line(6), c.below);
        EXPECT_EQ(f.line(7), u"six");
        // The document is kept at 1000 lines, so "lost" is pushed past the end and dropped.
        EXPECT_EQ(f.line(1000), u"");
        EXPECT_EQ(f.record().caretColumn, c.column);
        EXPECT_EQ(f.record().caretLine, c.lineNumber);
        EXPECT_EQ(f.host.hints, 0);
        EXPECT_TRUE(f.host.busyChanges.empty());
    }
}

TEST(EditorEnter, OnBlankTextOnLineThousandChangesNothing) {
    EditorFixture f;
    f.setLine(1000, u"12");
    f.caretAt(1, 1000);
    f.editor.keyPress(kEnterKey);
    EXPECT_EQ(f.line(1000), u"12");
    EXPECT_EQ(f.record().caretLine, 1000);
}

TEST(EditorEnter, OnLineThousandKeepsTheCaretAtTheEndOfTheLine) {
    EditorFixture f;
    f.setLine(1000, u"12tail");
    f.caretAt(3, 1000);
    // With no line below, the result replaces "tail", and the caret goes to column 6, just past
    // "12=12".
    f.editor.keyPress(kEnterKey);
    EXPECT_EQ(f.line(1000), u"12=12");
    EXPECT_EQ(f.record().caretColumn, 6);
    EXPECT_EQ(f.record().caretLine, 1000);
}

// insertResult alone: results of several lines near the end of the document.
TEST(InsertResult, PlacesResultLinesAndTheRestWithinThousandLines) {
    struct Case {
        const char* name;
        int lineNumber;
        std::u16string result;
        std::vector<std::u16string> expected;  // lines lineNumber.. as far as given
        int caretColumn, caretLine;
    };
    const Case cases[] = {
        {"one piece", 5, u"13", {u"3+5*2=13", u"+1", u"six"}, 1, 6},
        {"copied result", 5, u"13\r\n13", {u"3+5*2=13", u"13", u"+1", u"six"}, 1, 7},
        {"empty result", 5, u"", {u"3+5*2=", u"six"}, 1, 6},
        {"three pieces on 999", 999, u"1\r\n2\r\n3", {u"3+5*2=1", u"2"}, 1, 1000},
        {"two pieces on 999", 999, u"1\r\n2", {u"3+5*2=1", u"2"}, 1, 1000},
        {"one piece on 999", 999, u"1", {u"3+5*2=1", u"+1"}, 1, 1000},
        {"on line 1000", 1000, u"1\r\n2", {u"3+5*2=1"}, 8, 1000},
        {"empty on line 1000", 1000, u"", {u"3+5*2="}, 7, 1000},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(c.lineNumber, u"3+5*2+1");
        // "six" is placed only when a line below exists.
        if (c.lineNumber < 1000) f.setLine(c.lineNumber + 1, u"six");
        f.caretAt(6, c.lineNumber);
        insertResult(f.record(), c.result);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(f.line(c.lineNumber + static_cast<int>(i)), c.expected[i]) << c.name << " line " << i;
        }
        EXPECT_EQ(f.record().caretColumn, c.caretColumn) << c.name;
        EXPECT_EQ(f.record().caretLine, c.caretLine) << c.name;
    }
}

TEST(FormatResult, CutsWithoutRoundingAndGroups) {
    struct Case {
        std::u16string result;
        int decimals;
        bool thousands, tenThousands, copy;
        std::u16string shown;
    };
    // Decimals are cut, never rounded: -9.99999 with 3 decimals gives -9.999. Groups run outward
    // from the point in threes with commas, or in fours with an apostrophe. The minus sign does
    // not count as a digit. The copy flag appends "\r\n" and a second copy. Non-numeric text is
    // unchanged, and a negative count of decimals behaves like 0.
    const Case cases[] = {
        {u"1234567.1234567", 24, true, false, false, u"1,234,567.123,456,7"},
        {u"1234567.1234567", 24, false, true, false, u"123'4567.1234'567"},
        {u"-123456", 24, true, false, false, u"-123,456"},
        {u"-123", 24, true, false, false, u"-123"},
        {u"-1234", 24, true, false, false, u"-1,234"},
        {u"0.123456", 24, true, false, false, u"0.123,456"},
        {u"3.3339", 2, false, false, false, u"3.33"},
        {u"3.333", 0, false, false, false, u"3."},
        {u"3.33", 2, false, false, false, u"3.33"},
        {u"-9.99999", 3, true, false, false, u"-9.999"},
        {u"1234.5678", 2, true, false, true, u"1,234.56\r\n1,234.56"},
        {u"A+B", 24, true, false, false, u"A+B"},
        {u"1.5", -3, false, false, false, u"1."},
    };
    for (const auto& c : cases) {
        // The braced options are, in order, decimals, thousands, ten thousands and copy.
        EXPECT_EQ(formatResult(c.result, {c.decimals, c.thousands, c.tenThousands, c.copy}), c.shown)
            << std::string(c.result.begin(), c.result.end());
    }
}

}  // namespace
}  // namespace lz::testing
