/*
 * Converts between decimal digit text and numerals of bases up to 16 using text arithmetic alone:
 * long division one way, digits times place values the other.
 */
#include "engine/bases_by_digits.h"

#include <algorithm>

#include "engine/ascii_text.h"
#include "engine/base_digits.h"
#include "engine/failure.h"
#include "engine/number_text.h"
#include "engine/numbers.h"

namespace lz {

std::u16string numeralByLongDivision(std::u16string_view digits, int base) {
    std::u16string dividend(digits);
    std::u16string numeral;  // least significant digit first
    while (dividend != u"0") {
        std::u16string quotient;
        int remainder = 0;
        for (char16_t c : dividend) {
            // Each pass divides the whole dividend by the base and the remainder is the next
            // digit: 26 in base 16 leaves 10 (A) with quotient 01, then 1, giving 1A.
            remainder = remainder * 10 + digitValue(c);
            quotient += static_cast<char16_t>(u'0' + remainder / base);
            remainder %= base;
        }
        numeral += baseDigitCharacter(remainder);
        const std::size_t firstNonZero = quotient.find_first_not_of(u'0');
        // Leading zeros go but one digit stays, so a zero quotient becomes exactly "0" and ends
        // the loop.
        quotient.erase(0, std::min(firstNonZero, quotient.size() - 1));
        dividend = std::move(quotient);
    }
    std::ranges::reverse(numeral);
    return numeral;
}

namespace {

// The base raised to the exponent by repeated multiplication.
std::u16string power(const std::u16string& baseText, std::size_t exponent) {
    std::u16string value(1, u'1');
    for (std::size_t k = 0; k < exponent; ++k) {
        value = multiplyNumbers(value, baseText);
        checkLength(value.size());
    }
    return value;
}

}  // namespace

std::u16string valueByPlaceValues(std::u16string_view numeral, int base) {
    const std::u16string baseText = decimalText(base);
    std::u16string value = u"0";
    std::u16string placeValue;
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        const int digit = baseDigitValue(numeral[i]);
        if (digit < 0 || digit >= base) return baseMessage(base);
        if (i == 0) {
            // The first place value is the base to the length minus one, and each later one is the
            // previous divided by the base: 1A in base 16 sums 16 × 1 and 1 × 10, giving 26.
            placeValue = power(baseText, numeral.size() - 1);
        } else {
            placeValue = divideNumbers(placeValue, baseText);
        }
        value = addNumbers(value, multiplyNumbers(placeValue, decimalText(digit)));
        checkLength(value.size());
    }
    return value;
}

}  // namespace lz
