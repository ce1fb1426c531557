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

TEST(ColumnTotalEnter, UndoGivesTheLineBack) {
    EditorFixture f;
    f.type(u"7\r合计\r");
    EXPECT_EQ(f.line(2), u"合计=7");
    f.state.exchangeWithUndo();
    EXPECT_EQ(f.line(2), u"合计");
}

}  // namespace
}  // namespace lz::testing
