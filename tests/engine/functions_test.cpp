/*
 * Tests the built-in functions as reached through evaluateExpression. The standard math functions
 * return double results written to fifteen significant digits in plain decimal. The tests also
 * cover reading of empty or partial arguments, nested calls, and the error texts for domain and
 * range failures. writeFifteenDigits and takeArgumentText are checked directly. The special
 * functions are checked only by comparison with direct calls of their own functions on the same
 * argument text.
 */
#include "engine/functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/dates.h"
#include "engine/evaluator.h"
#include "engine/points24.h"
#include "engine/standard_functions.h"
#include "engine/statistics.h"
#include "engine/text.h"
#include "tests/engine/expect_evaluation.h"

namespace lz {
namespace {

TEST(StandardFunctions, GiveDoublePrecisionValuesInPlainDecimal) {
    // LOG is the natural logarithm, so LOG10 is about 2.3026, and arguments are taken as radians.
    // Results keep fifteen significant digits, so ABS of a twenty-digit integer keeps
    // 123456789012346 and pads the rest with zeros.
    expectEvaluations({
        {u"SIN1", u"0.841470984807897"},
        {u"COS0", u"1"},
        {u"TAN1", u"1.5574077246549"},
        {u"LOG1", u"0"},
        {u"LOG10", u"2.30258509299405"},
        {u"ATN1", u"0.785398163397448"},
        {u"EXP1", u"2.71828182845905"},
        {u"EXP-20", u"0.00000000206115362243856"},
        {u"SQR16", u"4"},
        {u"SQR2", u"1.4142135623731"},
        {u"SGN-3", u"-1"},
        {u"SGN0", u"0"},
        {u"SGN0.001", u"1"},
        {u"INT-2.5", u"-3"},
        {u"FIX-2.5", u"-2"},
        {u"FIX-0.5", u"0"},
        {u"ABS-5", u"5"},
        {u"ABS-12345678901234567890", u"12345678901234600000"},
        {u"ABS0.000000123456789012345678", u"0.000000123456789012346"},
        {u"SIN(30)", u"-0.988031624092862"},  // radians
        {u"SIN1,000", u"0.826879540532003"},   // grouping marks removed
        {u"sin1", u"0.841470984807897"},
        {u"ＳＩＮ１", u"0.841470984807897"},
    });
}

TEST(StandardFunctions, ReadEmptyAndPartlyNumericArguments) {
    // An empty argument or a lone minus reads as 0. Reading stops at the first character that
    // cannot continue the number, so SIN+1 is SIN(0)+1 = 1.
    expectEvaluations({
        {u"SIN", u"0"},
        {u"SIN+1", u"1"},
        {u"ABS-", u"0"},
        {u"ABS1.5.5", u"1.5"},  // reading stops at the second point
        {u"ABS.5", u"0.5"},
    });
}

TEST(StandardFunctions, EvaluateNestedCallsFromTheRight) {
    // Names in a row apply right to left: SINCOS0 is SIN(COS 0) = SIN 1, and ABSSGN-3 is ABS(-1) =
    // 1. 2*SQR16^2 is 2*SQR(256) = 32.
    expectEvaluations({
        {u"SINCOS0", u"0.841470984807897"},
        {u"ABSSGN-3", u"1"},
        {u"2SIN1", u"2SIN1"},  // a digit before a name is no call
        {u"SIN1+COS0", u"1.841470984807897"},
        {u"2*SQR16^2", u"32"},  // the power is reduced before the function
    });
}

TEST(StandardFunctions, ReportDomainAndRangeFailures) {
    // Error texts pass through enclosing parentheses. EXP709 still fits in a double and is written
    // as 15 digits and 293 zeros, 308 digits in all. A 401-digit argument overflows, while a
    // fraction too small to hold becomes 0.
    expectEvaluations({
        {u"LOG0", u"错误：无效的过程调用或参数"},
        {u"LOG-1", u"错误：无效的过程调用或参数"},
        {u"SQR-1", u"错误：无效的过程调用或参数"},
        {u"EXP710", u"错误：溢出"},
        {u"1+(EXP710)", u"错误：溢出"},
        {u"ABS1" + std::u16string(400, u'0'), u"错误：溢出"},
    });
    EXPECT_EQ(evaluateExpression(u"EXP709"), u"821840746155497" + std::u16string(293, u'0'));
    EXPECT_EQ(evaluateExpression(u"ABS0." + std::u16string(400, u'0') + u"1"), u"0");
}

TEST(WriteFifteenDigits, ExpandsExponentFormToPlainDecimal) {
    // 1e15 is written with all sixteen digits and 1.5e-7 with leading zeros. Negative zero prints
    // as 0, and rounding to fifteen digits turns 0.1 + 0.2 into 0.3.
    const std::pair<double, std::u16string> cases[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {1.5, u"1.5"},
        {-2.0, u"-2"},
        {1e15, u"1000000000000000"},
        {1.5e-7, u"0.00000015"},
        {-1.23456789012345678e19, u"-12345678901234600000"},
        {123456.7890123456789, u"123456.789012346"},
        {0.1 + 0.2, u"0.3"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(writeFifteenDigits(value), expected) << value;
    }
}

TEST(TakeArgumentText, TakesNumberCharactersAndALeadingMinus) {
    struct ArgumentCase {
        std::u16string text;
        bool hex;
        std::u16string expected;
    };
    // The argument starts after the three-letter name at the given index and takes digits, points,
    // commas and apostrophes, with one leading minus. A second minus ends it, so SIN--1 yields
    // only the minus. With hex set, A to F count too, which is why HEF00FFG stops before G while
    // HEX00FF stops at the first F.
    const ArgumentCase cases[] = {
        {u"SIN1.5+2", false, u"1.5"},
        {u"WDA2024,1,15*2", false, u"2024,1,15"},
        {u"SIN-1-2", false, u"-1"},
        {u"SIN--1", false, u"-"},
        {u"SIN1'000X", false, u"1'000"},
        {u"SIN", false, u""},
        {u"SIN+1", false, u""},
        {u"HEF00FFG", true, u"00FF"},
        {u"HEX00FF", false, u"00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(takeArgumentText(WorkingText(c.text), 0, c.hex), c.expected) << toUtf8(c.text);
    }
}

// The special functions get the argument text unchanged; their own results
// are tested with them.
TEST(SpecialFunctions, ReceiveTheArgumentTextAfterParenthesesAreReduced) {
    // Full-width text and parentheses must reduce to the same argument text, 2024,1,15.
    EXPECT_EQ(evaluateExpression(u"WDA2024,1,15"), weekdayOfDate(u"2024,1,15"));
    EXPECT_EQ(evaluateExpression(u"Wda(2024,1,15)"), weekdayOfDate(u"2024,1,15"));
    EXPECT_EQ(evaluateExpression(u"ＷＤＡ２０２４，１，１５"), weekdayOfDate(u"2024,1,15"));
    EXPECT_EQ(evaluateExpression(u"Ddf2024,1,1,2025,1,1"), daysBetweenDates(u"2024,1,1,2025,1,1"));
    EXPECT_EQ(evaluateExpression(u"Mis4,6,8"), commonMultipleOfNumbers(u"4,6,8"));
    EXPECT_EQ(evaluateExpression(u"Pjs(1,2,3)"), averageOfNumbers(u"1,2,3"));
    EXPECT_EQ(evaluateExpression(u"Rsd3,3,8,8"), solve24Points(u"3,3,8,8"));
    EXPECT_EQ(evaluateExpression(u"Wda2024"), weekdayOfDate(u"2024"));  // its error text ends it
}

TEST(SpecialFunctions, TakeHexadecimalLettersOnlyForHef) {
    EXPECT_EQ(evaluateExpression(u"Hef00FF"), evaluateExpression(u"Hef(00FF)"));
    // Without hexadecimal letters Hef00FF would read only 00, so these two results must differ.
    EXPECT_NE(evaluateExpression(u"Hef00FF"), evaluateExpression(u"Hef00"));
    // The power is reduced before HEX reads its argument, so HEX receives 2^64 written out in
    // full.
    EXPECT_EQ(evaluateExpression(u"Hex2^64"), evaluateExpression(u"Hex18446744073709551616"));
}

}  // namespace
}  // namespace lz
