/*
 * Checks the engine's decimal-text arithmetic against fixed tables, covering add, subtract,
 * multiply, divide, tidy and group-mark removal. Each case is converted from UTF-8 to UTF-16 and
 * run through both the lz and lz::literal entry points, and both results must equal the expected
 * text. Signed zeros, blanks, empty operands and malformed digits are covered alongside ordinary
 * sums. The last test pins the 32,767-character limit: an oversized operand or result must throw
 * EngineFailure of kind overflow.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/failure.h"
#include "engine/numbers.h"
#include "engine/numbers_literal.h"
#include "engine/text.h"

namespace {

using Operation = std::u16string (*)(std::u16string_view, std::u16string_view);

// One table row holding two operands and the expected result as UTF-8; the expected text may be an
// error message instead of a number.
struct Case {
    const char* a;
    const char* b;
    const char* expected;
};

// Every case runs through the public operation and through the digit-by-digit definition.
void expectBoth(Operation fast, Operation literal, const Case& c) {
    const auto a = lz::fromUtf8(c.a);
    const auto b = lz::fromUtf8(c.b);
    // The same case runs twice, so each message names the path that diverged and quotes the raw
    // operands.
    EXPECT_EQ(lz::toUtf8(fast(a, b)), c.expected) << "public: '" << c.a << "', '" << c.b << "'";
    EXPECT_EQ(lz::toUtf8(literal(a, b)), c.expected) << "literal: '" << c.a << "', '" << c.b << "'";
}

// Results come back tidied: "1.50" + "2.5" gives "4", not "4.00". "-0" + "-0" keeps its sign,
// while "0.1" + "-0.1" gives plain "0". In "1.2.3" + "1" the second point counts as a 0 digit, so
// 1.203 + 1 = 2.203.
TEST(AddNumbers, Table) {
    const Case cases[] = {
        {"", "", "0"},          {"1.50", "2.5", "4"},  {"-2", "-3", "-5"},   {"-2", "5", "3"},
        {"2", "-5", "-3"},      {" 1 ", "  2", "3"},   {"-0", "-0", "-0"},   {"9.99", "0.01", "10"},
        {"99", "1", "100"},     {".5", ".5", "1"},     {".2", ".3", "0.5"},  {"007", "0.50", "7.5"},
        {"0.1", "-0.1", "0"},   {"-1", "0.5", "-0.5"},
        // An operand with no digit reads as 0.
        {".", ".", "0"},        {".0", ".0", "0"},
        // Malformed operands: every non-digit is a 0 digit, extra points included.
        {"1,000", "1", "10001"}, {"1.2.3", "1", "2.203"}, {"1a", "1", "11"},
    };
    // EXPECT_EQ rather than ASSERT, so the remaining rows still run after one mismatch.
    for (const auto& c : cases) expectBoth(lz::addNumbers, lz::literal::addNumbers, c);
}

// "-0" minus "0" keeps the negative zero, and an empty first operand reads as 0, so "" - "7" gives
// "-7".
TEST(SubtractNumbers, Table) {
    const Case cases[] = {
        {"1.0", "1", "0"},  {"2", "3", "-1"},         {"-2", "-5", "3"},       {"-2", "3", "-5"},
        {"5", "-3", "8"},   {"-5", "-5", "0"},        {"-0", "0", "-0"},       {"0.1", "0.01", "0.09"},
        {"100", "0.001", "99.999"}, {"", "7", "-7"},  {"1000", "999.9", "0.1"}, {".", ".", "0"},
    };
    for (const auto& c : cases) expectBoth(lz::subtractNumbers, lz::literal::subtractNumbers, c);
}

TEST(AddNumbers, LongRunOfSignsNeitherRecursesNorFails) {
    // Each sign hands the operands to the other operation once; odd runs end in 3 - 5.
    for (const int signs : {29999, 30000}) {
        const auto a = lz::fromUtf8(std::string(signs, '-') + "5");
        // The expected value follows the parity of the sign count: 29999 signs give 3 - 5 = -2,
        // while 30000 give 3 + 5 = 8.
        EXPECT_EQ(lz::toUtf8(lz::addNumbers(a, u"3")), signs % 2 ? "-2" : "8");
    }
}

// A zero product carries the operands' sign, so 0 × -5 is "-0", yet an empty operand gives
// unsigned "0". "1.2.3" reads as 1.203, so doubling it gives 2.406.
TEST(MultiplyNumbers, Table) {
    const Case cases[] = {
        {"0.5", "0.2", "0.1"},    {"-0.5", "-4", "2"},       {"0", "-5", "-0"},
        {"", "7", "0"},           {"12", "12", "144"},       {"1.50", "2", "3"},
        {"0.001", "0.001", "0.000001"}, {"99999", "99999", "9999800001"}, {"-0.0", "3", "-0"},
        {"5.", "2", "10"},        {" -3 ", "0.25", "-0.75"}, {"0.00", "0.00", "0"},
        {"123456789", "987654321", "121932631112635269"},
        {".", "5", "0"},          {"1.2.3", "2", "2.406"},
    };
    for (const auto& c : cases) expectBoth(lz::multiplyNumbers, lz::literal::multiplyNumbers, c);
}

TEST(DivideNumbers, Table) {
    // An inexact quotient keeps 203 fraction digits with the last one rounded: 1/3 is "0."
    // followed by 202 threes and a final 4, and 2/3 ends in 7.
    const std::string third = "0." + std::string(202, '3') + "4";
    const std::string twoThirds = "0." + std::string(202, '6') + "7";
    // With 210 zeros before the final 1, 1 divided by this value is 0.999… for more than 203
    // digits, so rounding carries all the way to "1".
    const std::string nearlyOne = "1." + std::string(210, '0') + "1";
    // The second point reads as a 0 digit, giving 23 fraction digits ending in 1, that is 1e-23.
    // Dividing 1 by it gives 1e23, which is byTinyMalformed.
    const std::string tinyMalformed = "0.0." + std::string(20, '0') + "1";
    const std::string byTinyMalformed = "1" + std::string(23, '0');
    const Case cases[] = {
        {"1", "3", third.c_str()},   {"2", "3", twoThirds.c_str()}, {"100", "5", "20"},
        {"1", "0.5", "2"},           {"-7", "2", "-3.5"},           {"7", "-2", "-3.5"},
        {"-7", "-2", "3.5"},         {"0", "0", "0"},               {"10", "4", "2.5"},
        {"1", "8", "0.125"},         {"0.0", "5", "0"},             {"-0", "5", "-0"},
        {"1.25", "0.005", "250"},    {"0.5", "0.25", "2"},          {".5", "2.", "0.25"},
        // The round-up carries through the nines and over the point.
        {"1", nearlyOne.c_str(), "1"},
        // A dividend that ends in its point, and dividends without digits.
        {"5.", "2", "2.5"},          {"", "5", "0"},                {".", "5", "0"},
        {"-", "5", "-0"},
        // Zero divisors, whatever their signs and points.
        {"1", "0", "错误：除数不能为零"},  {"1", "0.00", "错误：除数不能为零"},
        {"1", "-0", "错误：除数不能为零"}, {"1", ".", "错误：除数不能为零"},
        {"1", "", "错误：除数不能为零"},   {"1", " - ", "错误：除数不能为零"},
        // Extra points in a divisor read as 0 digits and compare by value.
        {"1", tinyMalformed.c_str(), byTinyMalformed.c_str()},
    };
    for (const auto& c : cases) expectBoth(lz::divideNumbers, lz::literal::divideNumbers, c);
}

TEST(DivideNumbers, InexactQuotientCarriesTheDividendsFractionAnd203DigitsMore) {
    for (const Operation divide : {lz::divideNumbers, lz::literal::divideNumbers}) {
        const auto q = lz::toUtf8(divide(u"1.5", u"7"));
        ASSERT_TRUE(q.starts_with("0.2142857"));
        // "1.5" has one fraction digit, so the quotient holds 1 + 203 = 204 fraction digits after
        // the two characters "0.".
        EXPECT_EQ(q.size(), 2u + 204u);
        EXPECT_EQ(q.back(), '6');  // the last digit 5, rounded up
    }
}

// In these rows leading zeros are stripped only from unsigned numbers: "-007" stays as written,
// while "-0.50" loses just its trailing zero. Empty text and a lone "-" come back unchanged.
TEST(TidyNumber, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"007.500", "7.5"}, {"0.000", "0"}, {".5", "0.5"},   {"100", "100"},  {"", ""},
        {"-0.50", "-0.5"},  {"-007", "-007"}, {"000", "0"},  {"00.5", "0.5"}, {"1.", "1"},
        {"0.", "0"},        {"-", "-"},
        // A point with only zeros behind it is a zero, never an empty text or a lone sign.
        {".0", "0"},        {"-.0", "-0"},    {".", "0"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(lz::toUtf8(lz::tidyNumber(lz::fromUtf8(in))), out) << in;
        EXPECT_EQ(lz::toUtf8(lz::literal::tidyNumber(lz::fromUtf8(in))), out) << in;
    }
}

// Only commas and apostrophes are removed, so a text made only of marks becomes empty.
TEST(RemoveGroupMarks, DropsCommasAndApostrophes) {
    EXPECT_EQ(lz::removeGroupMarks(u"1,234'5678"), u"12345678");
    EXPECT_EQ(lz::removeGroupMarks(u",'"), u"");
}

TEST(NumberLimits, OperandOrResultBeyond32767CharactersIsAnOverflow) {
    const std::u16string huge(40000, u'7');
    const Operation operations[] = {lz::addNumbers, lz::subtractNumbers, lz::multiplyNumbers, lz::divideNumbers,
                                    lz::literal::addNumbers, lz::literal::subtractNumbers,
                                    lz::literal::multiplyNumbers, lz::literal::divideNumbers};
    for (const auto op : operations) {
        // A try block rather than EXPECT_THROW, so the caught failure's kind can also be checked.
        try {
            op(huge, u"1");
            ADD_FAILURE() << "no overflow for a 40,000-character operand";
        } catch (const lz::EngineFailure& f) {
            EXPECT_EQ(f.kind(), lz::FailureKind::overflow);
        }
    }
    // tidyNumber is held to the same input limit as the four operations.
    EXPECT_THROW(lz::tidyNumber(huge), lz::EngineFailure);

    // 32,767 nines plus 1 needs 32,768 digits and throws, while 32,767 nines minus 1 stays exactly
    // at the limit.
    const std::u16string nines(32767, u'9');
    const std::u16string half(20000, u'9');
    const std::u16string longDividend = u"1" + std::u16string(32699, u'0');
    EXPECT_THROW(lz::addNumbers(nines, u"1"), lz::EngineFailure);         // 32,768 digits
    EXPECT_EQ(lz::subtractNumbers(nines, u"1").size(), 32767u);           // at the limit
    // Two 20,000-digit factors give a product of about 40,000 digits, well over the limit.
    EXPECT_THROW(lz::multiplyNumbers(half, half), lz::EngineFailure);
    // 1 followed by 32,699 zeros divided by 3 is inexact, so the quotient would carry 32,700 + 203
    // digits.
    EXPECT_THROW(lz::divideNumbers(longDividend, u"3"), lz::EngineFailure);  // 32,700 + 203 digits
    EXPECT_THROW(lz::literal::divideNumbers(longDividend, u"3"), lz::EngineFailure);
}

}  // namespace
