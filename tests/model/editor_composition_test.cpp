// Text an input method composes at the caret: drawn there, moving the rest of
// the line, bringing its cursor into view, and never part of the record.
#include <gtest/gtest.h>

#include "model/text_geometry.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

struct DrawnRun {
    std::u16string text;
    int left;
    Rgb colour;
    bool underline;
    bool operator==(const DrawnRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DrawnRun& run) {
    return out << std::string(run.text.begin(), run.text.end()) << "@" << run.left << "/"
               << int(run.colour.red) << "," << int(run.colour.green) << "," << int(run.colour.blue)
               << (run.underline ? "/underlined" : "");
}

std::vector<DrawnRun> runsOfLine(const Picture& picture, int top) {
    std::vector<DrawnRun> runs;
    for (const auto& op : picture.ops) {
        if (op.kind == DrawOp::Kind::text && op.top == top) runs.push_back({op.text, op.left, op.colour, op.underline});
    }
    return runs;
}

constexpr Rgb black = colours::text, blue = colours::sign, white = colours::selectedText;

// Characters are 10 px wide; text starts at x 3, the caret mark at x 2.
TEST(Composition, IsDrawnAtTheCaretAndMovesTheRestOfTheLine) {
    struct Case {
        const char* name;
        std::u16string line;
        int caretColumn;
        Composition composition;
        std::vector<DrawnRun> runs;
        int caretX;
    };
    const Case cases[] = {
        // "tan" would be a function name and "=" would start a result: neither colours it.
        {"inside the line", u"1+2", 2, {u"tan=", 2, {}},
         {{u"1", 3, black, false}, {u"tan=", 13, black, true}, {u"+", 53, blue, false}, {u"2", 63, black, false}},
         2 + 10 + 20},
        {"a marked part", u"1+2", 2, {u"tan=", 0, {{0, 3}}},
         {{u"1", 3, black, false}, {u"tan", 13, white, true}, {u"=", 43, black, true}, {u"+", 53, blue, false},
          {u"2", 63, black, false}},
         2 + 10},
        {"caret past the line's end", u"12", 9, {u"ab", 2, {}},
         {{u"12", 3, black, false}, {u"ab", 23, black, true}}, 2 + 40},
        {"cursor and marks out of range", u"", 1, {u"ab", 7, {{-4, 99}}}, {{u"ab", 3, white, true}}, 2 + 20},
        {"nothing composed", u"1+2", 2, {}, {{u"1", 3, black, false}, {u"+", 13, blue, false}, {u"2", 23, black, false}},
         2 + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.setLine(1, c.line);
        f.caretAt(c.caretColumn, 1);
        f.editor.setComposition(c.composition);
        f.editor.redraw();
        EXPECT_EQ(runsOfLine(f.editor.picture(), 3), c.runs);
        EXPECT_EQ(f.editor.picture().caret.x, c.caretX);
        EXPECT_EQ(caretRect(f.record(), f.surface, c.composition), (PixelRect{c.caretX, 0, 1, 21}));
        EXPECT_EQ(f.line(1), c.line);
        EXPECT_EQ(f.record().caretColumn, c.caretColumn);
    }
}

TEST(Composition, ItsCursorIsBroughtIntoViewAndItEndsWhenEmpty) {
    EditorFixture f;
    f.setLine(3, std::u16string(40, u'1'));
    f.caretAt(41, 3);
    f.vertical.setValue(20);  // the caret's line is out of view
    const int repaints = f.host.repaints;
    f.editor.setComposition({u"abcdef", 6, {}});
    EXPECT_EQ(f.record().topLine, 3);
    EXPECT_EQ(f.record().scrollColumn, (400 + 60 - 400) / 5);
    EXPECT_EQ(f.host.repaints, repaints + 1);
    f.editor.setComposition({u"abcdef", 6, {}});
    EXPECT_EQ(f.host.repaints, repaints + 1);  // nothing changed, nothing redrawn

    f.editor.setComposition({});
    EXPECT_EQ(runsOfLine(f.editor.picture(), 3).size(), 1u);
    EXPECT_EQ(f.line(3), std::u16string(40, u'1'));
    // What the input method commits then comes as typed characters.
    f.type(u"三");
    EXPECT_EQ(f.line(3), std::u16string(40, u'1') + u"三");
}

// An input method that replaces text around the caret (a correction, a
// reconversion): one step, one undo copy, the same endings as typing.
TEST(Composition, ACommitReplacesAroundTheCaretInOneStep) {
    struct Case {
        const char* name;
        int replaceFrom, replaceLength;
        std::u16string commit;
        std::u16string line;  // afterwards; "12345" when nothing changes
        int caretColumn;      // afterwards; 3 when nothing changes
    };
    const Case cases[] = {
        {"one before the caret", -1, 1, u"三", u"1三345", 3},
        {"two after the caret", 0, 2, u"ab", u"12ab5", 5},
        {"removed only", -2, 2, u"", u"345", 1},
        {"to the line's end", 0, 3, u"x", u"12x", 4},
        {"before the line's start", -3, 1, u"x", u"12345", 3},
        {"past the line's end", 1, 3, u"x", u"12345", 3},
        {"a negative length", 0, -1, u"x", u"12345", 3},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, u"12345");
        f.setLine(2, u"next");
        f.caretAt(3, 1);
        f.editor.commitInput(c.commit, c.replaceFrom, c.replaceLength);
        EXPECT_EQ(f.line(1), c.line) << c.name;
        EXPECT_EQ(f.record().caretColumn, c.caretColumn) << c.name;
        EXPECT_EQ(f.line(2), u"next") << c.name;
        const bool changed = c.line != u"12345";
        EXPECT_EQ(f.host.hints, changed ? 1 : 0) << c.name;
        if (!changed) continue;
        f.state.exchangeWithUndo();  // one Undo brings back the line as it was
        EXPECT_EQ(f.line(1), u"12345") << c.name;
        EXPECT_EQ(f.record().caretColumn, 3) << c.name;
    }
}

TEST(Composition, AReplacingCommitKeepsTheLinesLengthLimit) {
    EditorFixture f;
    f.setLine(1, std::u16string(kMaxTypedLineLength - 1, u'1'));
    f.caretAt(2, 1);
    f.editor.commitInput(u"abc", -1, 1);  // one more than the limit
    EXPECT_EQ(f.line(1), std::u16string(kMaxTypedLineLength - 1, u'1'));
    EXPECT_EQ(f.host.beeps, 1);
    f.editor.commitInput(u"ab", -1, 1);  // exactly the limit
    EXPECT_EQ(f.line(1), u"ab" + std::u16string(kMaxTypedLineLength - 2, u'1'));
}

}  // namespace
}  // namespace lz::testing
