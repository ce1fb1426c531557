/*
 * Tests raisePower on decimal text: the result table, long exact results, the exponent and size
 * limits, and the progress a run reports through PowerProgress. kPowers lists the functions whose
 * results are checked. kBothPowers adds lz::literal::raisePower where only progress, stopping and
 * overflow are compared. Each progress test builds a fresh RecordingProgress, reads its setups,
 * closes, caption, range, stop flag and recorded steps, and expects exactly one close per run.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/failure.h"
#include "engine/power.h"
#include "engine/text.h"
#include "tests/engine/recording_progress.h"

namespace {

using Power = std::u16string (*)(std::u16string_view, std::u16string_view, lz::PowerProgress&);

using lz::RecordingProgress;

// Inclusive at both ends, so range(2, 21) holds 20 values; it is empty when first is greater than
// last.
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// The digit-by-digit powers are held against these in the differential test.
const Power kPowers[] = {lz::raisePower};
// The progress a run reports does not depend on how its steps are computed.
const Power kBothPowers[] = {lz::raisePower, lz::literal::raisePower};

// Runs p with nullProgress, so results can be compared without a progress display.
std::string power(Power p, const std::string& x, const std::string& n) {
    return lz::toUtf8(p(lz::fromUtf8(x), lz::fromUtf8(n), lz::nullProgress()));
}

TEST(RaisePower, Table) {
    const std::string base101(101, '7');
    const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
        {{"2", "10"}, "1024"},  {{"2", "-2"}, "0.25"},   {{"-2", "3"}, "-8"},    {{"-2", "2"}, "4"},
        {{"0", "5"}, "0"},      {{"0", "-1"}, "0"},      {{"", "-3"}, "0"},      {{"5", "0"}, "1"},
        {{"5", ""}, "1"},       {{"5", "0.4"}, "1"},     {{"4", "0.5"}, "1"},    {{"4", "1.5"}, "16"},
        {{"4", "2.5"}, "16"},   {{"2", "-0.5"}, "1"},    {{"2", "3.5"}, "16"},   {{"2", "-1.5"}, "0.25"},
        {{"1.5", "2"}, "2.25"}, {{"-1", "-3"}, "-1"},    {{"0.1", "3"}, "0.001"}, {{"2.50", "2"}, "6.25"},
        {{"8", "-1"}, "0.125"},
        // A power of one returns the base as written; so does an exponent that reads as 1.
        {{"1.50", "1"}, "1.50"}, {{"1.50", "1.0"}, "1.50"}, {{"007", "0.6"}, "007"}, {{base101, "1"}, base101},
        // The exponent is read up to the first character that cannot continue a number.
        {{"2", "3.4.5"}, "8"},  {{"2", "--2"}, "1"},
        // Zero-valued bases not written as "0".
        {{"-0", "3"}, "-0"},    {{"-0", "2"}, "0"},      {{"0.0", "-1"}, "错误：除数不能为零"},
        {{"00", "-30"}, "错误：除数不能为零"},
        // The limits.
        {{base101, "2"}, "错误：被乘方数太大"}, {{"2", "100000"}, "错误：次方数太大"},
        {{"2", "-32769"}, "错误：次方数太大"},  {{"10", "30000"}, "错误：结果数字超过3万位"},
        {{"3", "-204"}, "错误：结果数字超过3万位"}, {{"0.5", "30000"}, "错误：结果数字超过3万位"},
    };
    for (const Power p : kPowers)
        for (const auto& [operands, expected] : cases)
            EXPECT_EQ(power(p, operands.first, operands.second), expected)
                << operands.first << "^" << operands.second << (p == lz::raisePower ? "" : " (literal)");
}

TEST(RaisePower, LongResults) {
    for (const Power p : kPowers) {
        EXPECT_EQ(power(p, "10", "29999"), "1" + std::string(29999, '0'));
        // 2^-200 equals 5^200 / 10^200, so it is exact with 200 fraction digits, and "0." makes it
        // 202 characters.
        const auto twoTo200 = power(p, "2", "-200");  // exact: 200 fraction digits
        EXPECT_EQ(twoTo200.size(), 202u);
        EXPECT_TRUE(twoTo200.starts_with("0." + std::string(60, '0') + "6223"));
        EXPECT_TRUE(twoTo200.ends_with("0625"));
        // A third of the divisions by 3 are exact and add no digit, so this stays below the limit.
        const auto threeTo200 = power(p, "3", "-200");
        EXPECT_EQ(threeTo200.size(), 29437u);
        EXPECT_TRUE(threeTo200.starts_with("0." + std::string(95, '0') + "376486"));
    }
}

TEST(RaisePower, ExponentOutsideSixteenBitsIsAnOverflow) {
    for (const Power p : kBothPowers)
        for (const auto* n : {u"99999", u"32768", u"40000"}) {
            RecordingProgress progress;
            try {
                p(u"2", n, progress);
                ADD_FAILURE() << lz::toUtf8(n);
            } catch (const lz::EngineFailure& f) {
                EXPECT_EQ(f.kind(), lz::FailureKind::overflow);
            }
            EXPECT_EQ(progress.setups, 0);
            EXPECT_EQ(progress.closes, 1);
        }
}

TEST(RaisePower, LongRunsReportEveryStep) {
    struct Run {
        const char16_t* x;
        const char16_t* n;
        bool isLong;
        int maximum;
        std::vector<int> steps;
    };
    // The rows show where a display opens: 2^21 opens one and 2^20 does not, and 123456^6 does
    // while 123456^5 and 12345^6 do not. "-12345" is six characters with its sign. Positive
    // exponents report steps from 2, negative ones from 1, and 20.6 counts as 21.
    const Run runs[] = {
        {u"2", u"21", true, 21, range(2, 21)},      {u"2", u"20", false, 0, {}},
        {u"2", u"-21", true, 21, range(1, 21)},     {u"2", u"-20", false, 0, {}},
        {u"123456", u"6", true, 6, range(2, 6)},    {u"123456", u"5", false, 0, {}},
        {u"12345", u"6", false, 0, {}},             {u"-12345", u"-6", true, 6, range(1, 6)},
        {u"2", u"20.6", true, 21, range(2, 21)},    {u"7", u"-140", true, 140, range(1, 140)},
        {u"3", u"-204", true, 204, range(1, 204)},
    };
    for (const Power p : kBothPowers)
        for (const auto& run : runs) {
            RecordingProgress progress;
            p(run.x, run.n, progress);
            const auto label = lz::toUtf8(run.x) + "^" + lz::toUtf8(run.n);
            EXPECT_EQ(progress.setups, run.isLong ? 1 : 0) << label;
            if (run.isLong) {
                EXPECT_EQ(progress.caption, u"计算乘方中........") << label;
                EXPECT_EQ(progress.minimum, 1) << label;
                EXPECT_EQ(progress.maximum, run.maximum) << label;
                EXPECT_TRUE(progress.allowStop) << label;
            }
            EXPECT_EQ(progress.steps, run.steps) << label;
            EXPECT_EQ(progress.closes, 1) << label;
        }
}

// A small base is raised at once, yet every step is reported, up to the one
// whose text grows too long.
TEST(RaisePower, SmallBasesReportEveryStepUpToWhereTheyEnd) {
    // Only lz::raisePower is run here. -0.25^15000 stops at step 14999 as too long, while
    // 0.25^15000 reaches step 15000 before failing the same way.
    const std::tuple<const char16_t*, const char16_t*, int, bool> runs[] = {
        {u"2", u"30000", 30000, false},  {u"-3", u"20001", 20001, false},
        {u"10", u"30000", 30000, true},  {u"-0.25", u"15000", 14999, true},  {u"0.25", u"15000", 15000, true},
    };
    for (const auto& [x, n, lastStep, tooLong] : runs) {
        RecordingProgress progress;
        const auto result = lz::raisePower(x, n, progress);
        const auto label = lz::toUtf8(x) + "^" + lz::toUtf8(n);
        EXPECT_EQ(result == u"错误：结果数字超过3万位", tooLong) << label;
        EXPECT_EQ(progress.setups, 1) << label;
        EXPECT_EQ(progress.maximum, std::stoi(lz::toUtf8(n))) << label;
        EXPECT_EQ(progress.steps, range(2, lastStep)) << label;
        EXPECT_EQ(progress.closes, 1) << label;
    }
}

TEST(RaisePower, StopEndsTheRunAndClosesTheDisplay) {
    const std::tuple<const char16_t*, const char16_t*, int> runs[] = {
        {u"2", u"30000", 100}, {u"2", u"-140", 7}, {u"7", u"-140", 100}};
    for (const Power p : kBothPowers)
        for (const auto& [x, n, stopAt] : runs) {
            // A run given RecordingProgress(stopAt) must return the user-stop text with stopAt as
            // its last reported step; a negative exponent can stop as early as step 7.
            RecordingProgress progress(stopAt);
            EXPECT_EQ(p(x, n, progress), u"错误：用户终止");
            EXPECT_EQ(progress.steps.back(), stopAt);
            EXPECT_EQ(progress.closes, 1);
        }
}

TEST(RaisePower, EveryEarlyAnswerClosesTheDisplay) {
    // Each call returns without computing a full power: a zero base, a zero exponent, an exponent
    // of 1, the two size refusals and the zero divisor. Every one must still close the display
    // exactly once.
    const std::pair<const char16_t*, const char16_t*> calls[] = {
        {u"0", u"5"}, {u"5", u"0"}, {u"5", u"1"}, {u"2", u"100000"}, {u"10", u"30000"}, {u"0.0", u"-30"},
    };
    for (const Power p : kPowers)
        for (const auto& [x, n] : calls) {
            RecordingProgress progress;
            p(x, n, progress);
            EXPECT_EQ(progress.closes, 1) << lz::toUtf8(x) << "^" << lz::toUtf8(n);
        }
}

}  // namespace
