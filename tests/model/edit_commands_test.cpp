// The edit menu's commands on the editor model: cut, copy and paste through
// a fake clipboard, delete, select all, clear all, undo (also after a save of
// the settings page), and the lines of an opened text file.
#include <gtest/gtest.h>

#include "model/edit_commands.h"
#include "model/settings_page.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Holds one text and counts the writes made through setText; clear empties it without counting a
// write.
class FakeClipboard : public TextClipboard {
public:
    std::u16string content;
    bool holdsText = false;
    int writes = 0;
    void clear() override { content.clear(), holdsText = false; }
    void setText(const std::u16string& text) override { content = text, holdsText = true, ++writes; }
    bool hasText() override { return holdsText; }
    std::u16string text() override { return content; }
};

struct CommandFixture : EditorFixture {
    FakeClipboard clipboard;
    // The clipboard is declared before the commands, so it is constructed before the commands that
    // are built around it.
    EditCommands commands{state, editor, vertical, horizontal, clipboard};
    void fillLines(int count) {
        for (int n = 1; n <= count; ++n) setLine(n, u"line " + std::u16string(1, u'0' + n % 10));
    }
    void clipboardHolds(std::u16string text) {
        clipboard.content = std::move(text);
        clipboard.holdsText = true;
    }
};

TEST(Paste, SplitsTheClipboardIntoLines) {
    struct Case {
        const char* name;
        int caretColumn, caretLine;
        std::u16string text;
        std::vector<std::pair<int, std::u16string>> lines;  // line number, text
        int columnAfter, lineAfter;
    };
    const Case cases[] = {
        {"one piece", 2, 1, u"abc", {{1, u"XabcY"}, {2, u"next"}}, 5, 1},
        {"two pieces at line 1", 2, 1, u"a\r\nb", {{1, u"XaY"}, {2, u"b"}, {3, u"next"}}, 2, 2},
        {"LF and a lone CR", 2, 1, u"a\nb\rc", {{1, u"XaY"}, {2, u"b"}, {3, u"c"}, {4, u"next"}}, 2, 3},
        {"a final break adds an empty line", 1, 1, u"a\n", {{1, u"aXY"}, {2, u""}, {3, u"next"}}, 1, 2},
        {"in the middle", 3, 500, u"1\r\n2", {{500, u"XY1"}, {501, u"2"}, {502, u"next"}}, 2, 501},
        {"near line 1000: the last lines are lost", 1, 998, u"1\n2",
         {{998, u"1XY"}, {999, u"2"}, {1000, u"next"}}, 2, 999},
        {"past line 1000: nothing moves", 2, 999, u"1\n2\n3", {{999, u"X1Y"}, {1000, u"2"}}, 2, 1000},
        {"caret past the line's end", 9, 1, u"z", {{1, u"XYz"}}, 10, 1},
    };
    for (const auto& c : cases) {
        CommandFixture f;
        f.setLine(c.caretLine, u"XY");
        f.setLine(c.caretLine + 1 > 1000 ? 1000 : c.caretLine + 1, c.caretLine == 999 ? u"old" : u"next");
        f.caretAt(c.caretColumn, c.caretLine);
        f.clipboardHolds(c.text);
        f.commands.paste();
        for (const auto& [n, text] : c.lines) EXPECT_EQ(f.line(n), text) << c.name << " line " << n;
        EXPECT_EQ(f.record().caretColumn, c.columnAfter) << c.name;
        EXPECT_EQ(f.record().caretLine, c.lineAfter) << c.name;
        // The caret's line must lie within the visible lines after the paste.
        EXPECT_GE(f.record().topLine + f.editor.metrics().visibleLines - 1, c.lineAfter) << c.name;
    }
}

// Columns 2 to 4 of 12345 are replaced by ab, with the caret after it at column 4. With no
// clipboard text, paste still deletes the selection and repaints, and undo brings back the line
// from before that paste.
TEST(Paste, ReplacesTheSelectionAndRedrawsEvenWithoutText) {
    CommandFixture f;
    f.setLine(1, u"12345");
    f.caretAt(1, 1);
    f.select(2, 1, 4, 1);
    f.clipboardHolds(u"ab");
    f.commands.paste();
    EXPECT_EQ(f.line(1), u"1ab45");
    EXPECT_EQ(f.record().caretColumn, 4);

    f.select(1, 1, 3, 1);
    f.clipboard.clear();
    const int repaints = f.host.repaints;
    f.commands.paste();
    EXPECT_EQ(f.line(1), u"b45");
    EXPECT_GT(f.host.repaints, repaints);
    f.commands.undo();
    EXPECT_EQ(f.line(1), u"1ab45");
}

TEST(Paste, CutsHugeLines) {
    CommandFixture f;
    f.setLine(1, u"XY");
    f.caretAt(2, 1);
    f.clipboardHolds(std::u16string(40000, u'7') + u"\n" + std::u16string(40000, u'8'));
    f.commands.paste();
    EXPECT_EQ(f.line(1).size(), kMaxPastedLineLength);
    EXPECT_EQ(f.line(1).back(), u'Y');
    EXPECT_EQ(f.line(2).size(), kMaxPastedLineLength);
}

TEST(CutAndCopy, PutTheSelectionOnTheClipboardWithLineFeeds) {
    CommandFixture f;
    f.setLine(1, u"12345");
    f.setLine(2, u"abc");
    f.select(3, 1, 2, 2);
    f.commands.copy();
    EXPECT_EQ(f.clipboard.content, u"345\na");
    EXPECT_EQ(f.line(1), u"12345");

    f.clipboard.clear();
    f.commands.cut();
    EXPECT_EQ(f.clipboard.content, u"345\na");
    EXPECT_EQ(f.line(1), u"12bc");
    EXPECT_EQ(f.line(2), u"");
    EXPECT_EQ(f.record().caretColumn, 3);
    f.commands.undo();
    EXPECT_EQ(f.line(1), u"12345");
    EXPECT_EQ(f.line(2), u"abc");
}

// Neither a missing selection nor an empty one may write to the clipboard or change the text, for
// cut and for copy.
TEST(CutAndCopy, LeaveTheClipboardAloneWithoutSelectedText) {
    struct Case {
        const char* name;
        int startColumn, startLine, endColumn, endLine;
    };
    const Case cases[] = {
        {"no selection", 0, 0, 0, 0},
        {"an empty selection (Shift alone)", 3, 1, 3, 1},
    };
    for (const auto& c : cases) {
        for (bool cut : {false, true}) {
            CommandFixture f;
            f.setLine(1, u"12345");
            f.clipboardHolds(u"kept");
            f.select(c.startColumn, c.startLine, c.endColumn, c.endLine);
            cut ? f.commands.cut() : f.commands.copy();
            EXPECT_EQ(f.clipboard.content, u"kept") << c.name;
            EXPECT_EQ(f.clipboard.writes, 0) << c.name;
            EXPECT_EQ(f.line(1), u"12345") << c.name;
        }
    }
}

TEST(SelectAll, RunsToTheEndOfTheLastLineWithText) {
    CommandFixture f;
    f.commands.selectAll();
    EXPECT_EQ(f.editor.selectedText(), u"");
    f.commands.deleteSelection();
    EXPECT_EQ(f.line(1), u"");

    f.setLine(1, u"12");
    f.setLine(3, u"xyz");
    f.caretAt(2, 1);
    f.commands.selectAll();
    EXPECT_EQ(f.record().selEndColumn, 4);
    EXPECT_EQ(f.record().selEndLine, 3);
    EXPECT_EQ(f.record().caretColumn, 2);
    EXPECT_EQ(f.editor.selectedText(), u"12\r\n\r\nxyz");
    f.commands.deleteSelection();
    EXPECT_EQ(f.line(1), u"");
    EXPECT_EQ(f.line(3), u"");
}

TEST(ClearAllAndUndo, EveryLineIsReachableAgain) {
    CommandFixture f;
    f.fillLines(30);
    f.setLine(14, std::u16string(600, u'w'));  // lets the view scroll right
    f.editor.updateVerticalScrollRange();
    f.vertical.setValue(12);
    f.horizontal.setValue(3);
    f.caretAt(2, 14);
    const StateRecord before = f.record();

    f.commands.clearAll();
    EXPECT_EQ(f.line(30), u"");
    // With nothing left, the vertical range falls to 1 and the view, scroll column and caret
    // return to the top.
    EXPECT_EQ(f.vertical.maximum(), 1);
    EXPECT_EQ(f.record().topLine, 1);
    EXPECT_EQ(f.record().scrollColumn, 0);
    EXPECT_EQ(f.record().caretLine, 1);

    // Undo restores the lines, the vertical range of 21, both scroll values and the caret.
    f.commands.undo();
    EXPECT_EQ(f.line(30), before.lines[29]);
    EXPECT_EQ(f.vertical.maximum(), 21);
    EXPECT_EQ(f.vertical.value(), 12);
    EXPECT_EQ(f.horizontal.value(), 3);
    EXPECT_EQ(f.record().topLine, 12);
    EXPECT_EQ(f.record().caretLine, 14);

    f.commands.undo();  // a second undo redoes
    EXPECT_EQ(f.line(1), u"");
    EXPECT_EQ(f.record().topLine, 1);
    // After the undos, scroll events must not be left suppressed.
    EXPECT_FALSE(f.editor.suppressScrollEvents);
}

// After the snapshot, formula 0 is changed and the function tokens shrink; undo must restore the
// formulas and rebuild the lists.
TEST(Undo, RebuildsTheNameLists) {
    CommandFixture f;
    f.state.snapshotForUndo();
    f.record().formulas[0] = u"0";
    f.state.rebuildTokenLists();
    const auto fewer = f.state.functionTokens.size();
    f.commands.undo();
    EXPECT_GT(f.state.functionTokens.size(), fewer);
}

// The settings page saves between a snapshot and the undo: the undo takes
// back the typing, not the saved formula or setting.
TEST(Undo, KeepsWhatTheSettingsPageSaved) {
    // The page's save puts new formulas and decimals in the live record. Undo then takes back only
    // the typed 2, and the next undo restores the saved record exactly. After a third undo, the
    // saved Www formula, a*100, evaluates Www5 to 500.
    CommandFixture f;
    f.type(u"2");
    bool changed = false;
    SettingsPageModel page(changed);
    page.load(f.record(), {u"没声"});
    page.moveDecimals(3);
    FormulaStore formulas = f.record().formulas;
    formulas[0] = u"11";
    formulas[11] = u"Wwwa*100|";
    ASSERT_TRUE(page.save(f.state, formulas, [] { return true; }));
    const StateRecord saved = f.record();

    f.commands.undo();
    EXPECT_EQ(f.line(1), u"");
    EXPECT_EQ(f.record().formulas, formulas);
    EXPECT_EQ(f.record().decimals, 3);
    f.commands.undo();  // the redo
    EXPECT_EQ(f.record(), saved);

    f.commands.undo();
    f.type(u"Www5");
    f.editor.keyPress(kEnterKey);
    EXPECT_EQ(f.line(1), u"Www5=500");
}

TEST(FileLines, ReplaceTheFirstLinesAndCanBeUndone) {
    CommandFixture f;
    f.fillLines(5);
    f.caretAt(3, 2);
    f.commands.putFileLines({u"a", u"b", u"c"});
    EXPECT_EQ(f.line(1), u"a");
    EXPECT_EQ(f.line(3), u"c");
    EXPECT_EQ(f.line(4), u"line 4");
    EXPECT_EQ(f.record().caretColumn, 3);
    f.commands.undo();
    EXPECT_EQ(f.line(1), u"line 1");

    std::vector<std::u16string> many(1000, u"x");
    // A 1000-line file fills every line, and the vertical range becomes 991, just as 30 filled
    // lines gave 21 above.
    f.commands.putFileLines(many);
    EXPECT_EQ(f.line(1000), u"x");
    EXPECT_EQ(f.vertical.maximum(), 991);
}

// CRLF, LF and a lone CR each end one line, so "\r\r\n" is a CR followed by a CRLF and gives three
// empty lines; the second argument caps how many lines are kept.
TEST(SplitAtAnyLineBreak, TakesEveryConvention) {
    EXPECT_EQ(splitAtAnyLineBreak(u"a\r\nb\nc\rd", 10), (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
    EXPECT_EQ(splitAtAnyLineBreak(u"\r\r\n", 10), (std::vector<std::u16string>{u"", u"", u""}));
    EXPECT_EQ(splitAtAnyLineBreak(u"a\nb\nc", 2), (std::vector<std::u16string>{u"a", u"b"}));
}

}  // namespace
}  // namespace lz::testing
