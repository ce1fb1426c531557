/*
 * Tests the statistics functions on comma-separated argument texts: the average, the common
 * divisor and the common multiple. Fixed tables pin the exact output texts, including the prefixed
 * error texts. Random tests check that averageOfNumbers agrees with averageByDigitStrings, and
 * that the common-factor functions agree with a local reference search. Each random test takes its
 * seed from std::random_device and reports it through SCOPED_TRACE, so a failing run can be
 * replayed. Field-count tests put the limit at 32767 fields.
 */
#include "engine/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/average.h"
#include "engine/text.h"

namespace lz {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Both random tests share this case count.
constexpr int kRandomCases = 300;
#else
constexpr int kRandomCases = 3000;
#endif

// One table row: the argument text and the exact text the function must return, both as UTF-8,
// error texts included.
struct StatisticsCase {
    const char* arguments;
    const char* expected;
};

// GoogleTest calls this to print a row, so a failing row shows its argument text instead of raw
// bytes.
void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.arguments; }

// Joins count copies of field with commas: repeated(u"1", 3) gives "1,1,1", and a count of 0 gives
// an empty text.
std::u16string repeated(std::u16string_view field, std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) text += u',';
        text += field;
    }
    return text;
}

class AverageOfNumbers : public testing::TestWithParam<StatisticsCase> {};
// Every row must come out the same from both averaging functions.
TEST_P(AverageOfNumbers, GivesTheText) {
    const std::u16string arguments = fromUtf8(GetParam().arguments);
    EXPECT_EQ(toUtf8(averageOfNumbers(arguments)), GetParam().expected);
    EXPECT_EQ(toUtf8(averageByDigitStrings(arguments)), GetParam().expected);
}
// Worked rows: "1'000,2" reads the first field as 10000, so (10000 + 2) / 2 = 5001; "1,,2"
// averages three fields, (1 + 0 + 2) / 3 = 1; a single field or an empty text is an argument
// error.
INSTANTIATE_TEST_SUITE_P(Table, AverageOfNumbers, testing::Values(
    StatisticsCase{"1,2", "1.5"},
    StatisticsCase{"1,2,3,4", "2.5"},
    StatisticsCase{"1,,2", "1"},            // the empty field is a 0 and counts
    StatisticsCase{",", "0"},
    StatisticsCase{"-1,2", "0.5"},
    StatisticsCase{"-3,1", "-1"},
    StatisticsCase{"-0.5,0.5", "0"},
    StatisticsCase{"1.50,2.250", "1.875"},
    StatisticsCase{"1'000,2", "5001"},      // the mark reads as a 0 digit
    StatisticsCase{"5", "Pjs 参数错误"},
    StatisticsCase{"", "Pjs 参数错误"}));

// The quotient of 7 / 3 is not cut short: it runs to 203 fraction digits, and the last of them is
// a 4.
TEST(AverageOfNumbers, InexactQuotientCarriesTheDivisionsDigits) {
    const std::u16string average = averageOfNumbers(u"1,2,4");  // 7 / 3
    EXPECT_EQ(average, u"2." + std::u16string(202, u'3') + u"4");
    // 12.5 / 3: one fraction digit of the sum and 203 more, the last rounded up
    EXPECT_EQ(averageOfNumbers(u"007,.5,5."), u"4.1" + std::u16string(202, u'6') + u"7");
    // The fields 007, .5 and 5. read as 7, 0.5 and 5, so both paths must accept a run of leading
    // zeros, a missing whole part and a trailing point.
    EXPECT_EQ(averageByDigitStrings(u"007,.5,5."), u"4.1" + std::u16string(202, u'6') + u"7");
}

// 32767 is the largest field count accepted; one more field, or 40000 fractional fields, gives the
// overflow text.
TEST(AverageOfNumbers, FieldCountIsLimitedTo16Bits) {
    EXPECT_EQ(averageOfNumbers(repeated(u"1", 32767)), u"1");
    EXPECT_EQ(averageOfNumbers(repeated(u"1", 32768)), u"Pjs 错误溢出");
    EXPECT_EQ(averageOfNumbers(repeated(u"12.5", 40000)), u"Pjs 错误溢出");
    // One million commas make 1000001 empty fields, so the count limit applies to empty fields
    // too.
    EXPECT_EQ(averageOfNumbers(std::u16string(1'000'000, u',')), u"Pjs 错误溢出");
    EXPECT_EQ(averageOfNumbers(repeated(u"1'5", 32767)), u"105");  // every field by digit strings
}

// The sum of 20000 nines and a fraction of 20000 ones would need about 40000 digits, and both
// functions must answer with the overflow text.
TEST(AverageOfNumbers, SumBeyondTheTextLimitOverflows) {
    const std::u16string wide = std::u16string(20000, u'9');
    const std::u16string narrow = u"0." + std::u16string(20000, u'1');
    EXPECT_EQ(averageOfNumbers(wide + u"," + narrow), u"Pjs 错误溢出");
    EXPECT_EQ(averageByDigitStrings(wide + u"," + narrow), u"Pjs 错误溢出");
}

// A random field as a user could write it, or a long one with runs of 9s and 0s.
std::u16string randomField(std::mt19937_64& random) {
    // Gives an integer in [0, n) as the 64-bit output modulo n, so n must be positive.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::u16string field;
    if (pick(4) == 0) field += u'-';
    // Usually 0 to 5 whole digits, but one field in ten draws up to 399.
    const int wholeDigits = pick(10) == 0 ? pick(400) : pick(6);
    // -1 means no decimal point, chosen one time in three.
    const int fractionDigits = pick(3) == 0 ? -1 : (pick(10) == 0 ? pick(400) : pick(6));
    auto digits = [&](int count) {
        // In a third of the fields a run digit, 9 or 0, fills about three positions in four; a run
        // value of 0 means no run.
        const char16_t run = pick(3) == 0 ? (pick(2) ? u'9' : u'0') : 0;
        for (int i = 0; i < count; ++i)
            field += run && pick(4) ? run : static_cast<char16_t>(u'0' + pick(10));
    };
    digits(wholeDigits);
    if (fractionDigits >= 0) {
        field += u'.';
        digits(fractionDigits);
    }
    // A bare sign, a bare point, or a sign and a point without a digit gets a 7 so that it stays a
    // number.
    if (field == u"-" || field == u"." || field == u"-.") field += u'7';
    if (pick(20) == 0) field.clear();
    return field;
}

TEST(AverageOfNumbers, GmpSumMatchesDigitStringSumOnRandomFields) {
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int i = 0; i < kRandomCases; ++i) {
        // Two to six fields, or in one case in eight up to 301 fields.
        const int fieldCount = 2 + static_cast<int>(random() % (random() % 8 == 0 ? 300 : 5));
        std::u16string arguments = randomField(random);
        for (int k = 1; k < fieldCount; ++k) arguments += u"," + randomField(random);
        // Stops at the first disagreement and prints the argument text that caused it.
        ASSERT_EQ(averageOfNumbers(arguments), averageByDigitStrings(arguments)) << toUtf8(arguments);
    }
}

// The common-factor search as the calculator defines it: divide the list by
// the first k from 2 up to its smallest number that divides every number,
// again and again; the product of the factors is the common divisor.
struct SearchResult {
    std::int64_t divisor = 1;
    std::int64_t multiple = 1;  // 0 when beyond 32 bits
};

// Needs a non-empty list of positive numbers, and divides its own copy in place. Trace for {12,
// 18}: k = 2 gives divisor 2 and {6, 9}, then k = 3 gives divisor 6 and {2, 3}, and then no k up
// to 2 divides both.
SearchResult commonFactorSearch(std::vector<std::int64_t> numbers) {
    SearchResult result;
    for (;;) {
        const std::int64_t smallest = *std::ranges::min_element(numbers);
        bool found = false;
        // Stops at the first k that divides every number; the outer loop then starts again from 2,
        // so {8, 16} gives up its 2 once per pass.
        for (std::int64_t k = 2; k <= smallest && !found; ++k) {
            if (std::ranges::all_of(numbers, [k](std::int64_t n) { return n % k == 0; })) {
                result.divisor *= k;
                for (auto& n : numbers) n /= k;
                found = true;
            }
        }
        if (!found) break;
    }
    // The multiple is the divisor times every reduced number: for {4, 6, 8} one pass gives divisor
    // 2 and {2, 3, 4}, so the multiple is 2 × 2 × 3 × 4 = 48, the figure the table below expects.
    result.multiple = result.divisor;
    for (std::int64_t n : numbers) {
        result.multiple *= n;
        // Checked after each product, so the multiple becomes 0 as soon as it passes 2147483647.
        if (result.multiple > std::numeric_limits<std::int32_t>::max()) {
            result.multiple = 0;
            break;
        }
    }
    return result;
}

std::u16string joined(const std::vector<std::int64_t>& numbers) {
    std::string text;
    for (std::int64_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return fromUtf8(text);
}

// A 0 multiple means the search went past 32 bits, and the calculator must then give its overflow
// text.
void expectSameAsSearch(const std::vector<std::int64_t>& numbers) {
    const SearchResult search = commonFactorSearch(numbers);
    const std::u16string arguments = joined(numbers);
    EXPECT_EQ(toUtf8(commonDivisorOfNumbers(arguments)), std::to_string(search.divisor)) << toUtf8(arguments);
    EXPECT_EQ(toUtf8(commonMultipleOfNumbers(arguments)),
              search.multiple ? std::to_string(search.multiple) : "Mis 错误溢出")
        << toUtf8(arguments);
}

// {46340, 46341} and {65536, 65537} sit just under and just over the 32-bit limit of the multiple.
TEST(CommonFactors, EqualTheCommonFactorSearch) {
    const std::vector<std::vector<std::int64_t>> table = {
        {12, 18}, {12, 18, 30}, {4, 7}, {1, 5}, {4, 6, 8}, {8, 12, 16, 20}, {2, 4, 8, 16},
        {36, 48, 60, 72}, {7, 7}, {1, 1, 1}, {1024, 4096}, {9, 27, 81}, {6, 10, 15},
        {65536, 65537}, {46340, 46341}, {30030, 510510}, {97, 89, 83}, {1000, 100, 10},
    };
    for (const auto& numbers : table) expectSameAsSearch(numbers);
}

TEST(CommonFactors, EqualTheCommonFactorSearchOnRandomSmallNumbers) {
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int i = 0; i < kRandomCases; ++i) {
        // Two to five numbers, each a shared factor from 1 to 12 times a number from 1 to 300.
        std::vector<std::int64_t> numbers(2 + random() % 4);
        const std::int64_t common = 1 + static_cast<std::int64_t>(random() % 12);
        for (auto& n : numbers) n = common * (1 + static_cast<std::int64_t>(random() % 300));
        expectSameAsSearch(numbers);
    }
}

class CommonDivisorOfNumbers : public testing::TestWithParam<StatisticsCase> {};
TEST_P(CommonDivisorOfNumbers, GivesTheText) {
    EXPECT_EQ(toUtf8(commonDivisorOfNumbers(fromUtf8(GetParam().arguments))), GetParam().expected);
}
// Rows run from whole results to argument errors (a single, zero, empty, negative or 0.4 field),
// then type mismatches (a trailing comma, an empty text, a malformed last field), then overflow
// past 2147483647.
INSTANTIATE_TEST_SUITE_P(Table, CommonDivisorOfNumbers, testing::Values(
    StatisticsCase{"12,18", "6"},
    StatisticsCase{"2.5,4", "2"},              // 2.5 rounds to 2
    StatisticsCase{"3.5,7", "1"},              // 3.5 rounds to 4
    StatisticsCase{"11.5001,18", "6"},         // 11.5001 rounds to 12
    StatisticsCase{"12'000,18", "6"},          // a field before the last is read up to the mark
    StatisticsCase{"999999937,999999929", "1"},
    StatisticsCase{"2147483647,2147483647", "2147483647"},
    StatisticsCase{"9", "Mxs 参数错误"},
    StatisticsCase{"0,6", "Mxs 参数错误"},
    StatisticsCase{"4,,6", "Mxs 参数错误"},
    StatisticsCase{"-4,6", "Mxs 参数错误"},
    StatisticsCase{"0.4,6", "Mxs 参数错误"},
    StatisticsCase{"12,18,", "Mxs 错误类型不匹配"},
    StatisticsCase{"", "Mxs 错误类型不匹配"},
    StatisticsCase{"12,1'8", "Mxs 错误类型不匹配"},
    StatisticsCase{"12,-", "Mxs 错误类型不匹配"},
    StatisticsCase{"12,1.2.3", "Mxs 错误类型不匹配"},
    StatisticsCase{"2147483648,2", "Mxs 错误溢出"},
    StatisticsCase{"2147483647.5,2", "Mxs 错误溢出"},
    StatisticsCase{"2,99999999999999999999999", "Mxs 错误溢出"}));

// 46340 × 46341 = 2147441940 still fits in 32 bits; the last two pairs multiply past it.
class CommonMultipleOfNumbers : public testing::TestWithParam<StatisticsCase> {};
TEST_P(CommonMultipleOfNumbers, GivesTheText) {
    EXPECT_EQ(toUtf8(commonMultipleOfNumbers(fromUtf8(GetParam().arguments))), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, CommonMultipleOfNumbers, testing::Values(
    StatisticsCase{"12,18", "36"},
    StatisticsCase{"12,18,30", "180"},
    StatisticsCase{"4,6,8", "48"},
    StatisticsCase{"1,5", "5"},
    StatisticsCase{"46340,46341", "2147441940"},
    StatisticsCase{"65536,65537", "Mis 错误溢出"},
    StatisticsCase{"999999937,999999929", "Mis 错误溢出"},
    StatisticsCase{"7", "Mis 参数错误"},
    StatisticsCase{"-4,6", "Mis 参数错误"},
    StatisticsCase{"12,x", "Mis 错误类型不匹配"}));

// The 16-bit field limit holds for both functions: 32767 sixes give 6, 40000 overflow, and a
// million commas overflow the multiple.
TEST(CommonFactors, FieldCountIsLimitedTo16Bits) {
    EXPECT_EQ(commonDivisorOfNumbers(repeated(u"6", 32767)), u"6");
    EXPECT_EQ(commonMultipleOfNumbers(repeated(u"6", 32767)), u"6");
    EXPECT_EQ(commonDivisorOfNumbers(repeated(u"6", 40000)), u"Mxs 错误溢出");
    EXPECT_EQ(commonMultipleOfNumbers(std::u16string(1'000'000, u',')), u"Mis 错误溢出");
}

}  // namespace
}  // namespace lz
