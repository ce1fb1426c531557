// Enter on a 合计 line writes the total of the lines above it.
#include <gtest/gtest.h>

#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

TEST(ColumnTotalEnter, AddsTheResultsOfTheBlockAbove) {
    EditorFixture f;
    f.type(u"1+2\r");
    f.setLine(3, u"");  // an empty line ends a block
    f.caretAt(1, 4);
    f.type(u"10\r2.5\rHex16\r1/0\r合计\r");
    EXPECT_EQ(f.line(4), u"10=10");
    EXPECT_EQ(f.line(6), u"Hex16=10");
    EXPECT_EQ(f.line(8), u"合计=12.5");
    f.type(u"5\r 合计 \r");  // the previous total ends this block
    EXPECT_EQ(f.line(10), u" 合计 =5");
    EXPECT_EQ(f.record().caretLine, 11);
}

TEST(ColumnTotalEnter, OnLineOneGivesZero) {
    EditorFixture f;
    f.setLine(1, u"合计");
    f.caretAt(3, 1);
    f.editor.keyPress(kEnterKey);
    EXPECT_EQ(f.line(1), u"合计=0");
    EXPECT_TRUE(f.host.busyChanges.empty());
}

TEST(ColumnTotalEnter, ReadsGroupedResultsAndShowsTheTotalLikeAnyResult) {
    EditorFixture f;
    f.setLine(1, u"a=1,234.5");        // shown with thousands grouping
    f.setLine(2, u"b=1'0000");         // and with ten-thousands grouping
    f.setLine(3, u"c=2024,03,01");     // a date, not an amount
    f.setLine(4, u"合计");
    f.caretAt(3, 4);
    f.record().groupThousands = -1;
    f.record().decimals = 0;
    f.record().copyResult = -1;
    f.editor.keyPress(kEnterKey);
    EXPECT_EQ(f.line(4), u"合计=11,234.");
    EXPECT_EQ(f.line(5), u"11,234.");
    EXPECT_EQ(f.record().caretLine, 6);
}

TEST(ColumnTotalEnter, EnterInsideAResultLeavesNoSecondAmount) {
    EditorFixture f;
    f.type(u"10\r");
    f.caretAt(3, 1);  // between "10" and "=10"
    f.type(u"\r");
    EXPECT_EQ(f.line(1), u"10=10");
    EXPECT_EQ(f.line(2), u"=10");
    f.setLine(3, u"合计");
    f.caretAt(3, 3);
    f.type(u"\r");
    EXPECT_EQ(f.line(3), u"合计=10");
}

// Enter after a bare RMB offers the nearest amount above; not where the
// line already holds arguments, nor for other names.
TEST(ParameterSuggestion, RmbOffersTheNearestAmountAbove) {
    EditorFixture f;
    f.type(u"120\r35.5\r合计\rRmb\r");
    ASSERT_EQ(f.host.suggestions.size(), 1u);
    EXPECT_EQ(f.host.requests[0], u"RMB,1");
    EXPECT_EQ(f.host.suggestions[0], u"155.5");
    f.setLine(5, u"rmb(7)");
    f.caretAt(4, 5);
    f.type(u"\r");
    EXPECT_EQ(f.host.requests.back(), u"RMB,1");
    EXPECT_EQ(f.host.suggestions.back(), u"");  // its own argument stands
    f.setLine(6, u"Sin");
    f.caretAt(4, 6);
    f.type(u"\r");
    EXPECT_EQ(f.host.requests.back(), u"SIN,1");
    EXPECT_EQ(f.host.suggestions.back(), u"");
}

TEST(ParameterSuggestion, NoneWithoutAnAmountOrForAStoredFormulaRmb) {
    EditorFixture f;
    f.type(u"Rmb\r");
    ASSERT_EQ(f.host.suggestions.size(), 1u);
    EXPECT_EQ(f.host.suggestions[0], u"");
    f.record().formulas[0] = u"1";
    f.record().formulas[1] = u"Rmba*2|";
    f.state.rebuildTokenLists();
    f.setLine(2, u"5=5");
    f.setLine(3, u"Rmb");
    f.caretAt(4, 3);
    f.type(u"\r");
    ASSERT_EQ(f.host.suggestions.size(), 2u);
    EXPECT_EQ(f.host.suggestions[1], u"");
}

TEST(ColumnTotalEnter, UndoGivesTheLineBack) {
    EditorFixture f;
    f.type(u"7\r合计\r");
    EXPECT_EQ(f.line(2), u"合计=7");
    f.state.exchangeWithUndo();
    EXPECT_EQ(f.line(2), u"合计");
}

}  // namespace
}  // namespace lz::testing
