/*
 * Tests conversion of decimal digit text to base 16, 8 and 2 numerals and back. Each table case
 * runs through both decimalToBase/baseToDecimal and the ByDigits variants, so the two
 * implementations must give the same text, error messages included. Separate tests check the
 * 32,767-character limit on both input and output, and which message wins when a bad character and
 * an overflow meet. A seeded random run then compares the two implementations on many more
 * numerals.
 */
#include "engine/bases.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/base_digits.h"
#include "engine/bases_by_digits.h"
#include "engine/evaluator.h"
#include "engine/text.h"

namespace lz {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Address-sanitizer builds run a tenth of the random rounds. Each round tries three bases and
// makes two comparisons per base, so 2000 rounds make 12,000 comparisons.
constexpr int kRandomCases = 200;
#else
constexpr int kRandomCases = 2000;
#endif

// One case type serves both directions: arguments is the UTF-8 input text and expected the UTF-8
// output, either a numeral or an error message.
struct BaseCase {
    const char* arguments;
    int base;
    const char* expected;
};

// Lets gtest name a failing parameter by its input and base instead of dumping the struct's bytes.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.arguments << " in base " << c.base; }

class DecimalToBase : public testing::TestWithParam<BaseCase> {};
TEST_P(DecimalToBase, GivesTheNumeral) {
    // Converted once so that both implementations receive the same UTF-16 text.
    const std::u16string arguments = fromUtf8(GetParam().arguments);
    EXPECT_EQ(toUtf8(decimalToBase(arguments, GetParam().base)), GetParam().expected);
    EXPECT_EQ(toUtf8(decimalToBaseByDigits(arguments, GetParam().base)), GetParam().expected);
}
// The table shows what input is read: group marks, the decimal point and a leading "-" are dropped
// before converting, so "12.5" becomes 125, which is 7D. In base 16, texts like "05" and "00" come
// back unchanged while "016" and "000" are converted. In bases 8 and 2, leading zeros are removed,
// and empty input gives empty output.
INSTANTIATE_TEST_SUITE_P(Table, DecimalToBase, testing::Values(
    BaseCase{"255", 16, "FF"},
    BaseCase{"10", 16, "A"},
    BaseCase{"15", 16, "F"},
    BaseCase{"16", 16, "10"},
    BaseCase{"256", 16, "100"},
    BaseCase{"65535", 16, "FFFF"},
    BaseCase{"18446744073709551616", 16, "10000000000000000"},
    BaseCase{"12.5", 16, "7D"},      // the point is dropped: 125
    BaseCase{"1,000", 16, "3E8"},
    BaseCase{"1'000", 16, "3E8"},
    BaseCase{"-255", 16, "FF"},
    BaseCase{"05", 16, "05"},        // short digit texts come back as they are
    BaseCase{"00", 16, "00"},
    BaseCase{"9", 16, "9"},
    BaseCase{"016", 16, "10"},
    BaseCase{"000", 16, "0"},
    BaseCase{"", 16, ""},
    BaseCase{"8", 8, "10"},
    BaseCase{"9", 8, "11"},
    BaseCase{"64", 8, "100"},
    BaseCase{"7", 8, "7"},
    BaseCase{"10", 8, "12"},
    BaseCase{"00", 8, "0"},
    BaseCase{"5", 2, "101"},
    BaseCase{"2", 2, "10"},
    BaseCase{"0", 2, "0"},
    BaseCase{"01", 2, "1"},
    BaseCase{"1", 2, "1"},
    BaseCase{"1024", 2, "10000000000"}));

TEST(DecimalToBase, DigitTextBeyondTheTextLimitOverflows) {
    // 32,767 digits is the longest accepted text, so one more digit must give the overflow
    // message, which names the base.
    const std::u16string longest(32767, u'7');
    EXPECT_EQ(decimalToBase(longest + u"7", 16), u"转换成16进制错误溢出");
    EXPECT_EQ(decimalToBase(longest + u"7", 2), u"转换成2进制错误溢出");
    EXPECT_EQ(decimalToBaseByDigits(longest + u"7", 8), u"转换成8进制错误溢出");
    // 40,000 commas after a single digit still fit, because the marks are removed before the
    // length is checked.
    EXPECT_EQ(decimalToBase(u"1" + std::u16string(40000, u','), 16), u"1");  // marks are dropped first
    // 32,767 decimal digits of 7 make about 32,767 / log10(16) ≈ 27,212.3 powers of sixteen, which
    // gives 27,213 hex digits.
    EXPECT_EQ(decimalToBase(longest, 16).size(), 27213u);
}

TEST(DecimalToBase, TenToTheFiveThousandIsOneFollowedByZeros) {
    // 10^5000 needs floor(5000 / 1.20412) + 1 = 4153 hex digits, and converting it back must
    // restore the exact power.
    const std::u16string power = u"1" + std::u16string(5000, u'0');
    const std::u16string hex = decimalToBase(power, 16);
    EXPECT_EQ(hex, decimalToBaseByDigits(power, 16));
    EXPECT_EQ(hex.size(), 4153u);
    EXPECT_EQ(baseToDecimal(hex, 16), power);
}

class BaseToDecimal : public testing::TestWithParam<BaseCase> {};
TEST_P(BaseToDecimal, GivesTheValue) {
    const std::u16string arguments = fromUtf8(GetParam().arguments);
    // The table below rejects lowercase hex, points, signs and group marks with the base's
    // message, while empty or all-zero input gives "0".
    EXPECT_EQ(toUtf8(baseToDecimal(arguments, GetParam().base)), GetParam().expected);
    EXPECT_EQ(toUtf8(baseToDecimalByDigits(arguments, GetParam().base)), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, BaseToDecimal, testing::Values(
    BaseCase{"FF", 16, "255"},
    BaseCase{"7D", 16, "125"},
    BaseCase{"00FF", 16, "255"},
    BaseCase{"ABC", 16, "2748"},
    BaseCase{"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 16, "340282366920938463463374607431768211455"},
    BaseCase{"", 16, "0"},
    BaseCase{"000", 16, "0"},
    BaseCase{"ff", 16, "16进制逆转换错误，参数不正确。"},
    BaseCase{"1.5", 16, "16进制逆转换错误，参数不正确。"},
    BaseCase{"G", 16, "16进制逆转换错误，参数不正确。"},
    BaseCase{"1十", 16, "16进制逆转换错误，参数不正确。"},
    BaseCase{"777", 8, "511"},
    BaseCase{"1777777777777777777777", 8, "18446744073709551615"},
    BaseCase{"8", 8, "8进制逆转换错误，参数不正确。"},
    BaseCase{"1,000", 8, "8进制逆转换错误，参数不正确。"},
    BaseCase{"7A", 8, "8进制逆转换错误，参数不正确。"},
    BaseCase{"1111", 2, "15"},
    BaseCase{"102", 2, "2进制逆转换错误，参数不正确。"},
    BaseCase{"-101", 2, "2进制逆转换错误，参数不正确。"}));

TEST(BaseToDecimal, LongNumeralsConvertExactly) {
    // 2^200 in base 2 has 201 digits, far beyond double precision.
    const std::u16string numeral = u"1" + std::u16string(200, u'0');
    // 2^200 written out in decimal, so both paths must carry every digit rather than round.
    const char* twoToThe200 = "1606938044258990275541962092341162602522202993782792835301376";
    EXPECT_EQ(toUtf8(baseToDecimal(numeral, 2)), twoToThe200);
    EXPECT_EQ(toUtf8(baseToDecimalByDigits(numeral, 2)), twoToThe200);
}

TEST(BaseToDecimal, PlaceValuesBeyondTheTextLimitOverflow) {
    // 16^27212 has 32,767 decimal digits, 16^27213 one more.
    const std::u16string fits = u"1" + std::u16string(27212, u'0');
    // 16^27212 has floor(27212 × 1.20412) + 1 = 32,767 decimal digits, exactly the limit, so one
    // more hex digit overflows.
    EXPECT_EQ(baseToDecimal(fits, 16).size(), 32767u);
    EXPECT_EQ(baseToDecimal(fits + u"0", 16), u"16进制逆转换错误溢出");
    // A leading zero still overflows: the check uses the place value of the first digit, not the
    // numeral's value.
    EXPECT_EQ(baseToDecimal(u"0" + fits, 16), u"16进制逆转换错误溢出");  // the first place value counts
    EXPECT_EQ(baseToDecimal(std::u16string(32768, u'1'), 2), u"2进制逆转换错误溢出");
    // 32,767 ones make 2^32767 − 1, with floor(32767 × 0.30103) + 1 = 9864 decimal digits.
    EXPECT_EQ(baseToDecimal(std::u16string(32767, u'1'), 2).size(), 9864u);
}

// A character that is no digit of the base gives the base message wherever it
// stands, even after a numeral whose place values would overflow.
TEST(BaseToDecimal, ABadCharacterAnywhereGivesTheBaseMessage) {
    // This numeral alone would overflow, so each appended or prepended bad character proves that
    // the bad-character check is reported first.
    const std::u16string tooLong = u"1" + std::u16string(27213, u'0');
    for (const auto& [numeral, base] : {std::pair{tooLong + u".", 16}, std::pair{u"." + tooLong, 16},
                                        std::pair{tooLong + u"8", 8}, std::pair{tooLong + u"2", 2}}) {
        EXPECT_EQ(baseToDecimal(numeral, base), baseMessage(base));
        EXPECT_EQ(baseToDecimalByDigits(numeral, base), baseMessage(base));
    }
    // The same base message comes back when the numeral is reached through the evaluator.
    EXPECT_EQ(evaluateExpression(u"HEF(10^27200)."), baseMessage(16));
    EXPECT_EQ(evaluateExpression(u"OCF(10^29999)."), baseMessage(8));
}

// Length is random() modulo longest + 1, so it runs from 0 to longest. Digits come from the first
// base characters of kDigits; for base 8 that is "01234567". In one text out of four, the first
// third is left as '0' to exercise leading zeros.
std::u16string randomDigits(std::mt19937_64& random, int base, std::size_t longest) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text(random() % (longest + 1), u'0');
    const bool leadingZeros = random() % 4 == 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(leadingZeros && i < text.size() / 3)) text[i] = kDigits[random() % static_cast<unsigned>(base)];
    return text;
}

TEST(BaseConversions, GmpMatchesDigitByDigitOnRandomNumerals) {
    // The seed is drawn fresh on every run and put into the trace, so a failing run can be
    // repeated by fixing that seed.
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int i = 0; i < kRandomCases; ++i) {
        for (int base : {16, 8, 2}) {
            // Every 50th round uses 600-digit decimals and 300-digit numerals instead of 40 and
            // 30, to cover long inputs without slowing every round.
            const std::u16string decimal = randomDigits(random, 10, i % 50 == 0 ? 600 : 40);
            // ASSERT stops at the first mismatch, and the streamed text shows the exact input that
            // differed.
            ASSERT_EQ(decimalToBase(decimal, base), decimalToBaseByDigits(decimal, base))
                << toUtf8(decimal) << " in base " << base;
            const std::u16string numeral = randomDigits(random, base, i % 50 == 0 ? 300 : 30);
            ASSERT_EQ(baseToDecimal(numeral, base), baseToDecimalByDigits(numeral, base))
                << toUtf8(numeral) << " in base " << base;
        }
    }
}

}  // namespace
}  // namespace lz
