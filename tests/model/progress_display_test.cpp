/*
 * Tests the model behind a progress window. setRange gives the ends, open puts every label back to
 * its opening text, and firstShown precedes the reports. report updates the percentage and a bar
 * 3750 twips wide at full, and returns whether anything changed. Each tick advances the clock and
 * recomputes the used, total and remaining times.
 */
#include "model/progress_display.h"

#include <gtest/gtest.h>

#include <vector>

namespace lz {
namespace {

// open discards the range, the value and the stop request set before it.
TEST(ProgressDisplay, OpensWithOnesAndZeroClock) {
    ProgressDisplay display;
    display.setRange(1, 25);
    display.report(7);
    display.requestStop();
    display.open();
    EXPECT_EQ(display.minimumText(), u"1");
    EXPECT_EQ(display.valueText(), u"1");
    EXPECT_EQ(display.maximumText(), u"1");
    EXPECT_EQ(display.percentText(), u"已完成 1%");
    EXPECT_EQ(display.usedText(), u"已用去 0分 0秒");
    EXPECT_EQ(display.totalText(), u"共需 0分 0秒");
    EXPECT_EQ(display.remainingText(), u"剩余 0分 0秒");
    EXPECT_FALSE(display.stopRequested());
    EXPECT_EQ(display.barTwips(), 0);
}

struct ReportCase {
    int minimum, maximum, value;
    const char16_t* percent;
    int barTwips;
    bool complete;
};

// Both the percentage and the bar are truncated fractions of (value − start) / (end − start). For
// 1..25 at 2 that is 1/24, giving 4% and 3750 / 24 = 156.25, shown as 156. For 5..25 at 3 the
// value is shown as 6, giving 1/20: 5% and 187.5, shown as 187.
TEST(ProgressDisplay, ReportShowsTruncatedPercentageAndBar) {
    const std::vector<ReportCase> cases = {
        {1, 25, 2, u"已完成 4%", 156, false},       // 100 x 1 / 24 = 4.17
        {1, 25, 25, u"已完成 100%", 3750, true},
        {1, 3, 2, u"已完成 50%", 1875, false},
        {1, 300, 299, u"已完成 99%", 3737, false},  // 99.66 is not rounded up
        {1, 32767, 2, u"已完成 0%", 0, false},
        {5, 25, 3, u"已完成 5%", 187, false},       // below the start: shown as start + 1
        {6, 6, 6, u"已完成 0%", 0, false},          // the end becomes 7
        {6, 6, 7, u"已完成 100%", 3750, true},
    };
    for (const ReportCase& c : cases) {
        ProgressDisplay display;
        display.setRange(c.minimum, c.maximum);
        display.firstShown();
        EXPECT_EQ(display.report(c.value), true);
        EXPECT_EQ(display.percentText(), c.percent) << c.minimum << ".." << c.maximum << " at " << c.value;
        EXPECT_EQ(display.barTwips(), c.barTwips) << c.minimum << ".." << c.maximum << " at " << c.value;
        EXPECT_EQ(display.complete(), c.complete) << c.minimum << ".." << c.maximum << " at " << c.value;
    }
}

// report returns false when the shown value would not change.
TEST(ProgressDisplay, RepeatedValueChangesNothing) {
    ProgressDisplay display;
    display.setRange(1, 25);
    display.firstShown();
    EXPECT_TRUE(display.report(2));
    EXPECT_FALSE(display.report(2));
    // The opening text "1" already shows a first report of 1.
    ProgressDisplay fresh;
    fresh.setRange(1, 25);
    fresh.firstShown();
    EXPECT_FALSE(fresh.report(1));
}

// setRange(5, 5) turns the end into 6, so 5 shows 0% and 6 shows 100%. After a tick the labels use
// a colon and no blanks, unlike the opening texts.
TEST(ProgressDisplay, EqualEndsNeverDivideByZero) {
    // A second setRange while shown: the labels take the new numbers at once.
    ProgressDisplay display;
    display.setRange(1, 25);
    display.firstShown();
    display.setRange(5, 5);
    display.report(5);
    EXPECT_EQ(display.percentText(), u"已完成 0%");
    display.report(6);
    EXPECT_EQ(display.percentText(), u"已完成 100%");
    display.tick();
    EXPECT_EQ(display.totalText(), u"共需：0分2秒");
    EXPECT_EQ(display.remainingText(), u"剩余：0分0秒");
}

struct ClockCase {
    int minimum, maximum, value;  // value 0: no report before the ticks
    int ticks;
    const char16_t *used, *total, *remaining;
};

// The total is used × (end − start) / (value − start), and the remaining time is the total minus
// the time used. For 1..25 at 13: 2 × 24 / 12 = 4 s total, 2 s remaining. With 200 ticks on 1..2:
// 201 s, which is 3分21秒.
TEST(ProgressDisplay, ClockShowsUsedTotalAndRemainingTime) {
    const std::vector<ClockCase> cases = {
        // No report yet: the estimate takes start + 1 as the value. 2 s x 24 / 1.
        {1, 25, 0, 1, u"已用：0分2秒", u"共需：0分48秒", u"剩余：0分46秒"},
        {1, 25, 13, 1, u"已用：0分2秒", u"共需：0分4秒", u"剩余：0分2秒"},
        // 59 ticks: 60 s used; 60 x 100 / 50 = 120 s.
        {1, 101, 51, 59, u"已用：1分0秒", u"共需：2分0秒", u"剩余：1分0秒"},
        // 3 s x 39 / 10 = 11.7 s, rounded to 12.
        {1, 40, 11, 2, u"已用：0分3秒", u"共需：0分12秒", u"剩余：0分9秒"},
        {1, 2, 2, 200, u"已用：3分21秒", u"共需：3分21秒", u"剩余：0分0秒"},
    };
    for (const ClockCase& c : cases) {
        ProgressDisplay display;
        display.setRange(c.minimum, c.maximum);
        display.firstShown();
        if (c.value != 0) display.report(c.value);
        for (int i = 0; i < c.ticks; ++i) display.tick();
        EXPECT_EQ(display.usedText(), c.used) << c.maximum << " " << c.value;
        EXPECT_EQ(display.totalText(), c.total) << c.maximum << " " << c.value;
        EXPECT_EQ(display.remainingText(), c.remaining) << c.maximum << " " << c.value;
    }
}

// Minutes are the whole minutes, and the leftover seconds are rounded half to even. 61.5 gives 1
// minute and 1.5 → 2 s, 60.5 gives 0.5 → 0 s, 58.5 gives 58 s, and 7325 gives 122 minutes and 5 s.
TEST(ProgressDisplay, MinutesRoundDownAndSecondsRoundHalfToEven) {
    const std::vector<std::pair<double, const char16_t*>> cases = {
        {119.6, u"1分0秒"}, {59.5, u"0分0秒"}, {58.5, u"0分58秒"}, {60.5, u"1分0秒"},
        {61.5, u"1分2秒"},  {0.4, u"0分0秒"},  {3599.9, u"59分0秒"}, {7325, u"122分5秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ProgressDisplay::minutesAndSeconds(seconds), text) << seconds;
}

}  // namespace
}  // namespace lz
