#include <gtest/gtest.h>

#include <string>

#include "engine/decimal_value.h"
#include "engine/number_memo.h"
#include "engine/numbers.h"
#include "engine/numbers_literal.h"
#include "engine/text.h"

namespace {

// count digits: first, then rest repeated.
std::u16string digitsText(char first, std::size_t count, char rest) {
    return lz::fromUtf8(std::string(1, first) + std::string(count - 1, rest));
}

TEST(NumberMemo, ReadsAKeptTextWithItsPointAndSign) {
    const std::string digits = "7" + std::string(2499, '3');
    lz::GmpInteger value;
    value.setDigits(digits, 10);
    const std::u16string text = u"-" + lz::fromUtf8(digits.substr(0, 2000) + "." + digits.substr(2000));
    lz::rememberNumberText(text, value.get());

    lz::DecimalValue read;
    ASSERT_TRUE(lz::readDecimal(u"  " + text, read));
    EXPECT_TRUE(read.negative);
    EXPECT_TRUE(read.hasPoint);
    EXPECT_EQ(read.fraction, 500u);
    EXPECT_EQ(mpz_cmp(read.magnitude.get(), value.get()), 0);

    // One digit other: the text is read for itself.
    std::u16string other = text;
    other[1] = u'8';
    ASSERT_TRUE(lz::readDecimal(other, read));
    EXPECT_NE(mpz_cmp(read.magnitude.get(), value.get()), 0);
}

TEST(NumberMemo, KeepsNoShortText) {
    lz::GmpInteger value;
    mpz_set_ui(value.get(), 12345);
    lz::rememberNumberText(u"12345", value.get());
    EXPECT_FALSE(lz::recallNumberText(u"12345", value.get()));
}

// Long results read back by the next operation, against the digit-by-digit
// definitions that read every operand afresh; the second case's product drops
// a fraction zero, so its text spells a tenth of the product's integer.
TEST(NumberMemo, LongResultsReadBackGiveTheDefinitionsResults) {
    struct Case {
        std::u16string x, y;
    } cases[] = {
        {digitsText('9', 2100, '8') + u".25", u"-3.5"},
        {digitsText('1', 2500, '2') + u".5", u"2"},
        {u"-0." + digitsText('4', 2200, '6'), u"0.3"},
    };
    for (const auto& c : cases) {
        const std::u16string product = lz::multiplyNumbers(c.x, c.y);
        ASSERT_EQ(product, lz::literal::multiplyNumbers(c.x, c.y));
        for (const std::u16string_view other : {u"3", u"-0.7"}) {
            EXPECT_EQ(lz::multiplyNumbers(product, other), lz::literal::multiplyNumbers(product, other));
            EXPECT_EQ(lz::divideNumbers(product, other), lz::literal::divideNumbers(product, other));
            EXPECT_EQ(lz::divideNumbers(other, product), lz::literal::divideNumbers(other, product));
        }
    }
}

}  // namespace
