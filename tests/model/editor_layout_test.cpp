// What a redraw draws, and how the view follows the caret.
#include <gtest/gtest.h>

#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Positions are left out so that tests compare only what is drawn and in which colour.
struct ColourRun {
    std::u16string text;
    Rgb colour;
    bool operator==(const ColourRun&) const = default;
};

// Lets gtest print a failing run; the text is narrowed one UTF-16 unit at a time.
std::ostream& operator<<(std::ostream& out, const ColourRun& run) {
    return out << std::string(run.text.begin(), run.text.end()) << "/" << int(run.colour.red) << ","
               << int(run.colour.green) << "," << int(run.colour.blue);
}

// The text runs drawn for the line whose top is at text top y.
std::vector<ColourRun> runsAt(const Picture& picture, int top) {
    // Line tops are 3 + 21 × row, so the first shown line is at 3 and the second at 24.
    std::vector<ColourRun> runs;
    for (const auto& op : picture.ops) {
        if (op.kind == DrawOp::Kind::text && op.top == top) runs.push_back({op.text, op.colour});
    }
    return runs;
}

constexpr Rgb black = colours::text, blue = colours::sign, magenta = colours::name,
              green = colours::resultText, white = colours::selectedText;

TEST(EditorLayout, MetricsOfTheArea) {
    EditorFixture f;
    const auto m = f.editor.metrics();
    // The metrics come from the fixture's 428 × 235 area and its 16 px letter height.
    EXPECT_EQ(m.textWidth, 400);
    EXPECT_EQ(m.textHeight, 210);
    EXPECT_EQ(m.lineHeight, 21);
    EXPECT_EQ(m.visibleLines, 10);
}

TEST(EditorLayout, ColoursSignsNamesAndResults) {
    struct Case {
        std::u16string line;
        std::vector<ColourRun> runs;
    };
    // Adjacent signs form one run, such as ")+". Names are coloured, including full-width ones.
    // Everything after "=" takes the result colour, even signs as in "1+E". "^" is drawn as plain
    // text.
    const Case cases[] = {
        {u"3+5*2=13",
         {{u"3", black}, {u"+", blue}, {u"5", black}, {u"*", blue}, {u"2", black}, {u"=", blue}, {u"13", green}}},
        {u"3＋5×2=13",
         {{u"3", black}, {u"＋", blue}, {u"5", black}, {u"×", blue}, {u"2", black}, {u"=", blue}, {u"13", green}}},
        {u"Sin(30)+1", {{u"Sin", magenta}, {u"(", blue}, {u"30", black}, {u")+", blue}, {u"1", black}}},
        {u"ｓｉｎ加pi", {{u"ｓｉｎ", magenta}, {u"加", black}, {u"pi", magenta}}},
        {u"Ssa(1,2)=1+E", {{u"Ssa", magenta}, {u"(", blue}, {u"1,2", black}, {u")=", blue}, {u"1+E", green}}},
        {u"2^3", {{u"2^3", black}}},
        {u"rmb(5)+Pjr1", {{u"rmb", magenta}, {u"(", blue}, {u"5", black}, {u")+", blue}, {u"Pjr", magenta}, {u"1", black}}},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, c.line);
        f.caretAt(1, 2);
        f.editor.redraw();
        EXPECT_EQ(runsAt(f.editor.picture(), 3), c.runs) << std::string(c.line.begin(), c.line.end());
    }
}

TEST(EditorLayout, PlacesRunsAndBackgroundsAtTheirPrefixWidths) {
    EditorFixture f;
    f.setLine(1, u"12=34");
    f.record().scrollColumn = 1;
    f.editor.redraw();
    const auto& ops = f.editor.picture().ops;
    const auto result = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == u"34"; });
    ASSERT_NE(result, ops.end());
    // scrollColumn shifts text by 5 px per step: the text start 3, minus 5 × 1, plus 30 px for
    // "12=".
    EXPECT_EQ(result->left, 3 - 5 + 30);
    EXPECT_EQ(result->width, 20);
    EXPECT_EQ(result->background, colours::resultBackground);
}

TEST(EditorLayout, HighlightsASelectionOverThreeLines) {
    EditorFixture f;
    f.setLine(1, u"abc=1");
    f.setLine(2, u"def");
    f.setLine(3, u"ghi");
    f.select(3, 1, 2, 3);
    f.editor.redraw();
    const auto& picture = f.editor.picture();
    EXPECT_EQ(runsAt(picture, 3), (std::vector<ColourRun>{{u"ab", black}, {u"c=1", white}}));
    EXPECT_EQ(runsAt(picture, 24), (std::vector<ColourRun>{{u"def", white}}));
    EXPECT_EQ(runsAt(picture, 45), (std::vector<ColourRun>{{u"g", white}, {u"hi", black}}));
}

TEST(EditorLayout, SelectionOnOneLineColoursOnlyTheTextBeforeIt) {
    EditorFixture f;
    f.setLine(1, u"1+2=3+4");
    f.select(3, 1, 4, 1);
    f.editor.redraw();
    // Signs are coloured before the selection, but nothing after it is, so "=3+4" is plain.
    EXPECT_EQ(runsAt(f.editor.picture(), 3),
              (std::vector<ColourRun>{{u"1", black}, {u"+", blue}, {u"2", white}, {u"=3+4", black}}));
}

TEST(EditorLayout, DrawsTheBandTheVisibleLinesAndTheCaret) {
    EditorFixture f;
    for (int i = 1; i <= 30; ++i) f.setLine(i, u"1");
    f.setLine(2, std::u16string(100, u'1'));
    f.caretAt(4, 2);
    f.editor.redraw();
    const auto& picture = f.editor.picture();
    int texts = 0;
    const DrawOp* band = nullptr;
    for (const auto& op : picture.ops) {
        if (op.kind == DrawOp::Kind::text) ++texts;
        if (op.outline) band = &op;
    }
    EXPECT_EQ(texts, 10);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->outline, colours::bandOutline);
    EXPECT_EQ((std::array{band->left, band->top, band->right, band->bottom}), (std::array{-1, 21, 425, 42}));
    // The widest line is 1000 px. Scrolling in 5 px steps until its end meets the 400 px text
    // width gives (1000 − 400) / 5 = 120.
    EXPECT_EQ(picture.horizontalMaximum, 120);
    EXPECT_EQ(f.horizontal.maximum(), 120);
    // The caret's x is the caret mark's 2 px plus 3 characters of 10 px.
    EXPECT_EQ(picture.caret.x, 32);
    EXPECT_EQ(picture.caret.top, 21);
    EXPECT_EQ(picture.caret.bottom, 42);
}

TEST(EditorLayout, LeavesOutTextFarOutsideTheArea) {
    EditorFixture f;
    f.setLine(1, std::u16string(30000, u'9'));
    // This scrollColumn starts the view 150000 px into a 300000 px line. Only the characters near
    // the 400 px area are drawn, about 40 plus a few on either side.
    f.record().scrollColumn = 30000;
    f.editor.redraw();
    const auto runs = runsAt(f.editor.picture(), 3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0].text.size(), 43u);
    EXPECT_LE(runs[0].text.size(), 50u);
    EXPECT_EQ(f.editor.picture().widestLine, 300000);
}

TEST(CaretIntoView, ScrollsVerticallyToTheCaret) {
    EditorFixture f;
    f.setLine(1000, u"last");
    f.caretAt(1, 1000);
    f.editor.bringCaretIntoView();
    EXPECT_EQ(f.record().topLine, 991);
    f.editor.redraw();
    EXPECT_FALSE(runsAt(f.editor.picture(), 9 * 21 + 3).empty());  // line 1000 is the last shown

    f.caretAt(1, 500);
    f.editor.bringCaretIntoView();
    EXPECT_EQ(f.record().topLine, 500);
    EXPECT_EQ(f.host.repaints, 1);  // scrolling by the program does not redraw
}

// Only whole lines above the horizontal bar count as shown, so after the caret
// is brought into view its whole line is there, line 1000 included.
TEST(CaretIntoView, KeepsTheCaretsWholeLineAboveTheBar) {
    struct View {
        int topLine, caretLine;
    };
    const View views[] = {{1, 10}, {1, 11}, {1, 12}, {989, 1000}, {990, 1000}, {995, 1000}, {998, 1000}};
    // The last height leaves less than one line of text. visibleLines is still 1 there, and the
    // caret cannot fit, so the bottom check below is skipped.
    for (int areaHeight : {235, 245, 255, 262, 40}) {
        for (const View& v : views) {
            EditorFixture f;
            f.surface.areaHeight = areaHeight;
            const auto m = f.editor.metrics();
            EXPECT_EQ(m.visibleLines, std::max(1, m.textHeight / m.lineHeight)) << areaHeight;
            f.vertical.setValue(v.topLine);
            f.caretAt(1, v.caretLine);
            f.editor.bringCaretIntoView();
            f.editor.redraw();
            const int top = f.record().topLine;
            const std::string at = std::to_string(areaHeight) + " from " + std::to_string(v.topLine) +
                                   " to " + std::to_string(v.caretLine);
            EXPECT_LE(top, v.caretLine) << at;
            if (m.textHeight >= m.lineHeight) {
                EXPECT_LE(f.editor.picture().caret.bottom, m.textHeight) << at;
            }
            EXPECT_EQ(lastShownLine(m, top), std::min(top + m.visibleLines - 1, 1000)) << at;
        }
    }
}

TEST(CaretIntoView, TypingAtTheRightEdgeScrollsInFivePixelSteps) {
    EditorFixture f;
    f.record().replaceInput = 0;
    f.type(std::u16string(40, u'1'));
    EXPECT_EQ(f.record().scrollColumn, 0);
    // Forty characters fill the 400 px. Each further character scrolls 2 steps of 5 px, so after
    // 42 the caret is at 2 + 420 − 20 = 402.
    f.type(u"1");
    EXPECT_EQ(f.record().scrollColumn, 2);
    f.type(u"1");
    EXPECT_EQ(f.record().scrollColumn, 4);
    EXPECT_EQ(f.editor.picture().caret.x, 402);
    f.editor.keyDown(keyHome, false);
    EXPECT_EQ(f.record().scrollColumn, 0);
}

TEST(VerticalRange, FollowsTheLastLineWithText) {
    EditorFixture f;
    f.editor.updateVerticalScrollRange();
    EXPECT_EQ(f.vertical.maximum(), 998);
    f.setLine(30, u"x");
    f.editor.updateVerticalScrollRange();
    EXPECT_EQ(f.vertical.maximum(), 21);
    f.setLine(30, u"");
    f.setLine(3, u"x");
    f.vertical.setValue(20);
    EXPECT_EQ(f.record().topLine, 20);
    f.editor.updateVerticalScrollRange();
    // Lowering the maximum below the value 20 fires the bar's notification, so the record's
    // topLine follows it down to 1.
    EXPECT_EQ(f.vertical.maximum(), 1);
    EXPECT_EQ(f.record().topLine, 1);
}

TEST(ScrollNotifications, RedrawOnlyWhenTheUserScrolls) {
    EditorFixture f;
    f.vertical.setValue(7);
    EXPECT_EQ(f.record().topLine, 7);
    EXPECT_EQ(f.host.repaints, 1);
    f.horizontal.setValue(1);  // the redraw above set the maximum to 1
    EXPECT_EQ(f.record().scrollColumn, 1);
    EXPECT_EQ(f.host.repaints, 2);
}

}  // namespace
}  // namespace lz::testing

namespace lz::testing {
namespace {

// Values only a damaged state file holds: the picture stays computable.
TEST(EditorLayout, SurvivesViewFieldsFromADamagedFile) {
    EditorFixture f;
    f.setLine(1, u"1+1");
    f.record().scrollColumn = INT32_MAX;
    f.record().topLine = INT32_MAX;
    f.caretAt(INT32_MAX, 1000);
    f.editor.redraw();
    f.editor.bringCaretIntoView();
    f.type(u"2");
    EXPECT_EQ(f.line(1000), u"2");
    EXPECT_EQ(f.record().caretColumn, 2);
}

}  // namespace
}  // namespace lz::testing
