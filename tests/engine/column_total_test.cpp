// 合计: which lines count as amounts, where a block ends, and the exact sum.
#include "engine/column_total.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/evaluator.h"
#include "engine/failure.h"
#include "engine/text.h"

namespace lz {
namespace {

TEST(AmountOnLine, TakesPlainAndGroupedResultsAfterTheLastEquals) {
    struct Case {
        std::u16string line;
        std::optional<std::u16string> amount;
    };
    const Case cases[] = {
        {u"3+5*2=13", u"13"},
        {u"1/8=0.125", u"0.125"},
        {u"-5=-5", u"-5"},
        {u"10/3=3.", u"3"},  // shown with no decimals
        {u"1=2=3", u"3"},
        {u"x=1,234,567.123,456,7", u"1234567.1234567"},
        {u"x=123'4567.1234'567", u"1234567.1234567"},
        {u"x=123＇4567", u"1234567"},
        {u"x=-1,234", u"-1234"},
        {u"12", std::nullopt},  // no "="
        {u"x=", std::nullopt},
        {u"x=1,23", std::nullopt},
        {u"x=12,345'6", std::nullopt},
        {u"x=1.2,34", std::nullopt},
        {u"Dad2024,1,31,30=2024,03,01", std::nullopt},
        {u"x=2024,03,01", std::nullopt},  // the marks are no grouping
        {u"1/0=错误：除数不能为零", std::nullopt},
        {u"x=伍元整", std::nullopt},
        {u"x=ABC", std::nullopt},
        {u"Hex16=10", std::nullopt},  // digits of another base
        {u"ｈｅｘ(16)=10", std::nullopt},
        {u"Oct8=10", std::nullopt},
        {u"Byt2=10", std::nullopt},
        {u"Wda2024,1,15=1", std::nullopt},
        {u"1+Rsd1,2,3,4=25", std::nullopt},
        {u"Rmb5=5", std::nullopt},
        {u"Pjr2026,1,1=2026", std::nullopt},
        {u"Sin0=0", u"0"},
        // Enter in the middle of "10=10" leaves "=10" below: no expression, no amount.
        {u"=10", std::nullopt},
        {u"  =10", std::nullopt},
        {u"= =10", std::nullopt},
        {u"  =10=10", std::nullopt},
        {u"x =10", u"10"},
        {u"0=0", u"0"},
        {u"Pjs1,2=1.5", u"1.5"},
        {std::u16string(1, char16_t{0xD800}) + u"hex16=10", std::nullopt},  // no case mapping for it
    };
    for (const Case& c : cases) EXPECT_EQ(amountOnLine(c.line), c.amount) << toUtf8(c.line);
}

std::u16string totalOf(std::vector<std::u16string> lines) { return totalOfLinesAbove(lines); }

TEST(TotalOfLinesAbove, AddsTheBlockUpToAnEmptyLineATotalLineOrLineOne) {
    EXPECT_EQ(totalOf({}), u"0");
    EXPECT_EQ(totalOf({u"1=1", u"2.5=2.5"}), u"3.5");
    EXPECT_EQ(totalOf({u"100=100", u"", u"1=1", u"2=2"}), u"3");
    EXPECT_EQ(totalOf({u"100=100", u"   ", u"1=1"}), u"1");  // blanks count as empty
    EXPECT_EQ(totalOf({u"100=100", u"合计=100", u"7=7"}), u"7");
    EXPECT_EQ(totalOf({u"100=100", u" 合计 ", u"7=7"}), u"7");  // not yet entered
    EXPECT_EQ(totalOf({u"1=1", u""}), u"0");
    EXPECT_EQ(totalOf({u"0.1=0.1", u"0.2=0.2", u"-0.3=-0.3"}), u"0");
    EXPECT_EQ(totalOf({u"x=99999999999999999999.99", u"x=0.01"}), u"100000000000000000000");
    EXPECT_EQ(totalOf({u"x=1,000", u"x=1'0000", u"note", u"Hex255=FF", u"Hex16=10", u"1/0=错误：除数不能为零"}),
              u"11000");
}

TEST(TotalOfLinesAbove, SkipsTheSolutionLinesThatA24PointAnswerAnnounces) {
    // The answer as Enter writes it: the header after "=", a solution a line.
    EXPECT_EQ(totalOf({u"5=5", u"Rsd3,3,8,8=共有1种解法，如下：", u"8÷(3－8÷3)=24", u"1=1"}), u"6");
    // With 复制 the answer comes again, its header on a line of its own.
    EXPECT_EQ(totalOf({u"Rsd3,3,8,8=共有1种解法，如下：", u"8÷(3－8÷3)=24", u"共有1种解法，如下：",
                       u"8÷(3－8÷3)=24", u"2=2"}),
              u"2");
    EXPECT_EQ(totalOf({u"24=24", u"4×6=24"}), u"48");  // typed lines count
}

TEST(TotalOfLinesAbove, LeavesOutLinesWithNothingBeforeTheirEquals) {
    EXPECT_EQ(totalOf({u"10", u"=10", u"5=5"}), u"5");  // 10=10 split by Enter after "10"
    EXPECT_EQ(totalOf({u"10=10", u" =10", u"合计"}), u"0");
    EXPECT_EQ(totalOf({u"=1", u"=2"}), u"0");
}

TEST(NearestAmountAbove, TakesTheClosestAmountAsTheTotalReadsIt) {
    const auto nearest = [](std::vector<std::u16string> lines) { return nearestAmountAbove(lines); };
    EXPECT_EQ(nearest({}), std::nullopt);
    EXPECT_EQ(nearest({u"1=1", u"2=2"}), u"2");
    EXPECT_EQ(nearest({u"120=120", u"35.5=35.5", u"合计=155.5"}), u"155.5");
    EXPECT_EQ(nearest({u"x=1,234.5", u"note", u"", u"Hex16=10", u"=7", u"1/0=错误：除数不能为零"}),
              u"1234.5");
    EXPECT_EQ(nearest({u"Rmb5=伍元整"}), std::nullopt);
}

TEST(TotalOfLinesAbove, AnOverlongSumIsAnErrorText) {
    const std::u16string huge = u"x=" + std::u16string(32767, u'9');
    EXPECT_TRUE(isErrorText(totalOf({huge, huge})));
}

TEST(ColumnTotal, StartsAgainAfterAnEmptyLineOrATotalLine) {
    ColumnTotal total;
    total.addLine(u"1=1");
    total.addLine(u"2=2");
    EXPECT_EQ(total.total(), u"3");
    total.addLine(u"合计=3");
    EXPECT_EQ(total.total(), u"0");
    total.addLine(u"4=4");
    total.addLine(u"");
    EXPECT_EQ(total.total(), u"0");
}

TEST(AsksForTotal, OnlyTheWordItself) {
    EXPECT_TRUE(asksForTotal(u"合计"));
    EXPECT_FALSE(asksForTotal(u"合计1"));
    EXPECT_FALSE(asksForTotal(u"总计"));
    // The word is no expression: the evaluator leaves it as it is.
    EXPECT_EQ(evaluateExpression(u"合计"), u"合计");
}

}  // namespace
}  // namespace lz
