/*
 * Checks evaluateExpression end to end through pairs of input and expected text. The groups cover
 * operator order, where signs attach, folding of Chinese and full-width characters, named
 * constants, group marks, the 200-digit fraction cut, the exact error texts and text that is left
 * unreduced. Limit tests check input length, nesting depth and random junk. One test calls
 * resultOrFailureText directly to show how engine and standard-library exceptions each become an
 * error text.
 */
#include "engine/evaluator.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/failure.h"
#include "engine/text.h"
#include "tests/engine/expect_evaluation.h"

namespace lz {
namespace {

std::u16string repeated(std::u16string_view piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The full-precision value that "PI" must be replaced with, while "e" gives only six decimals.
const std::u16string kPi = u"3.1415926535897932384626433832795";

// Powers group from the left: 2^3^2 is (2^3)^2 = 64, not 2^9.
TEST(Evaluator, ReducesOperatorsInTheirOrder) {
    expectEvaluations({
        {u"1+2*3", u"7"},
        {u"(1+2)*3", u"9"},
        {u"10/4", u"2.5"},
        {u"1-2-3", u"-4"},
        {u"2*3-4*5", u"-14"},
        {u"8/2/2", u"2"},
        {u"2^3^2", u"64"},  // powers from left to right
        {u"2^10", u"1024"},
        {u"2^-2", u"0.25"},
    });
}

// "0*-5" shows that a negative zero keeps its sign in the result.
TEST(Evaluator, ReadsSignsWhereOperandScanningPutsThem) {
    expectEvaluations({
        {u"-3^2", u"9"},       // a leading "-" belongs to the first operand
        {u"2-3^2", u"-7"},
        {u"2*(-3)^2", u"-18"},  // the spliced -3 is read by the product
        {u"5--3", u"8"},
        {u"5+-3", u"2"},
        {u"-5-3", u"-8"},
        {u"-2*-3", u"6"},
        {u"1+-2*3", u"-5"},
        {u"0*-5", u"-0"},
    });
}

TEST(Evaluator, FoldsChineseAndFullWidthInput) {
    expectEvaluations({
        {u"三加五乘二", u"13"},
        {u"（1＋2）×3", u"9"},
        {u"一点五乘二", u"3"},
        {u"1。5*2", u"3"},
        {u"1“0000+1", u"10001"},
        {u"1\t+2", u"3"},
        {u"1\r\n+2", u"3"},
        {u"十加一", u"加的表达式错误"},  // 十 is no numeral
    });
}

// A constant is replaced only when no digit or letter adjoins it, so "2PI" and "PI2" come back as
// typed.
TEST(Evaluator, ReplacesConstantsOnlyInTheirContext) {
    expectEvaluations({
        {u"2*pi", u"6.283185307179586476925286766559"},
        {u"e", u"2.718282"},
        {u"PI", kPi},
        {u"Pi+e", u"5.8598746535897932384626433832795"},
        {u"2PI", u"2PI"},
        {u"PI2", u"PI2"},
        {u"SIN(PI)", u"0.000000000000000122464679914735"},
    });
}

TEST(Evaluator, RemovesGroupMarksFromOperandsOnly) {
    expectEvaluations({
        {u"1,000*2", u"2000"},
        {u"1'0000+1", u"10001"},
        {u"1,000", u"1,000"},
    });
}

// 2^-200 equals 5^200 / 10^200, so it has exactly 200 fraction digits, and "0." plus those digits
// is 202 characters.
TEST(Evaluator, CutsResultsToTwoHundredFractionDigits) {
    const std::u16string thirds = u"0." + std::u16string(200, u'3');
    const std::u16string nines = u"0." + std::u16string(200, u'9');
    expectEvaluations({
        {u"1/3", thirds},
        {u"1/3*3", u"1"},      // the 203-digit quotient times 3
        {u"(1/3)*3", nines},   // the parenthesised part was cut first
        {u"2^-200", evaluateExpression(u"1/2^200")},
        {u"1.50^1", u"1.5"},   // tidied at the end
    });
    EXPECT_EQ(evaluateExpression(u"2^-200").size(), 202u);
}

TEST(Evaluator, ReturnsErrorTextsExactly) {
    expectEvaluations({
        {u"1/0", u"错误：除数不能为零"},
        {u"(1+2", u"括号错误"},
        {u"((1)", u"括号错误"},
        {u"2*", u"乘的表达式错误"},
        {u"*2", u"乘的表达式错误"},
        {u"2/", u"除的表达式错误"},
        {u"+5", u"加的表达式错误"},
        {u"3 + 5", u"加的表达式错误"},
        {u"1)+2", u"加的表达式错误"},
        {u"5-", u"减的表达式错误"},
        {u"2^", u"乘方表达式错误"},
        {u"2^^3", u"乘方表达式错误"},
        {u"A*2", u"乘的表达式错误"},
        {u"1*(2/0)+3", u"错误：除数不能为零"},
        {u"10^30000", u"错误：结果数字超过3万位"},
        {u"2^99999", u"错误：溢出"},
        {u"2^100000", u"错误：次方数太大"},
        {u"(2^99999)+1", u"错误：溢出"},  // a failure inside parentheses reaches the top
    });
}

// Both the evaluation of a level and the whole evaluation turn every failure
// into its error text through one function: the standard library's own
// failures as well as the engine's.
TEST(Evaluator, EveryFailureBecomesItsErrorText) {
    using Raise = void (*)();
    // Each entry throws one kind of failure: two raised by the engine and four from the standard
    // library, one of those through string::at.
    const std::pair<Raise, std::u16string_view> failures[] = {
        {[] { fail(FailureKind::typeMismatch); }, u"错误：类型不匹配"},
        {[] { fail(FailureKind::stackSpace); }, u"错误：堆栈空间溢出"},
        {[] { throw std::bad_alloc(); }, u"错误：内存不足"},
        {[] { throw std::length_error("basic_string::_M_create"); }, u"错误：溢出"},
        {[] { throw std::out_of_range("basic_string::at"); }, u"错误：下标越界"},
        {[] { (void)std::u16string(u"12").at(5); }, u"错误：下标越界"},
    };
    for (const auto& [raise, text] : failures) {
        // The wrapped function would return "1" only if raise returned. Every raise throws, so the
        // matching error text must replace it.
        EXPECT_EQ(resultOrFailureText([raise] {
                      raise();
                      return std::u16string(u"1");
                  }),
                  text);
    }
    // With no exception the wrapped result passes through unchanged.
    EXPECT_EQ(resultOrFailureText([] { return std::u16string(u"7"); }), u"7");
}

// What cannot be reduced is returned uppercased and with leftovers kept, such as the stray ")"
// after 1+2 or a trailing "=".
TEST(Evaluator, ReturnsTextItCannotReduceUnreduced) {
    expectEvaluations({
        {u"", u""},
        {u"1+2)", u"3)"},
        {u"ABC", u"ABC"},
        {u"abc", u"ABC"},
        {u"2*()3", u"6"},
        {u"()", u""},
        {u"007", u"7"},
        {u"1=", u"1="},
        {u"12.500", u"12.5"},
    });
}

// The limits below are on length and on depth: 100,000 pairs make 200,001 characters, past the
// 32,767-character limit. The 16,000-deep case is 32,001 characters, so it fails on depth instead,
// and 200 levels still evaluate.
TEST(Evaluator, ReturnsAnErrorTextForHugeOrDeepInput) {
    const std::u16string nested = repeated(u"(", 100000) + u"1" + repeated(u")", 100000);
    EXPECT_EQ(evaluateExpression(nested), u"错误：溢出");  // beyond the length limit

    const std::u16string deep = repeated(u"(", 16000) + u"1" + repeated(u")", 16000);
    EXPECT_EQ(evaluateExpression(deep), u"错误：堆栈空间溢出");

    const std::u16string allowed = repeated(u"(", 200) + u"1+1" + repeated(u")", 200);
    EXPECT_EQ(evaluateExpression(allowed), u"2");

    EXPECT_EQ(evaluateExpression(std::u16string(40000, u'7')), u"错误：溢出");
    EXPECT_EQ(evaluateExpression(u"1+" + std::u16string(40000, u'7')), u"错误：溢出");
    // Exactly 32,767 digits is the longest text still accepted, and it comes back unchanged.
    EXPECT_EQ(evaluateExpression(repeated(u"9", 32767)), std::u16string(32767, u'9'));

    std::mt19937 random(7);
    // A million code units below 0xD7FF avoid surrogates, and only the presence of an error word
    // is checked, since the junk is random.
    std::u16string garbage(1 << 20, u' ');
    for (auto& c : garbage) c = static_cast<char16_t>(random() % 0xD7FF);
    EXPECT_NE(evaluateExpression(garbage).find(u"错误"), std::u16string::npos);
    EXPECT_EQ(evaluateExpression(repeated(u"(", 1 << 20)), u"错误：溢出");
}

TEST(Evaluator, ReducesLongOperatorChains) {
    std::u16string chain = u"1";
    // 1 + 2 + … + 5000 = 5000 × 5001 / 2 = 12,502,500, reached through 4,999 additions in one
    // chain.
    for (int i = 2; i <= 5000; ++i) chain += u"+" + fromUtf8(std::to_string(i));
    EXPECT_EQ(evaluateExpression(chain), u"12502500");
}

}  // namespace
}  // namespace lz
