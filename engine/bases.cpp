#include "engine/bases.h"

#include <algorithm>

#include "engine/ascii_text.h"
#include "engine/base_digits.h"
#include "engine/bases_by_digits.h"
#include "engine/failure.h"
#include "engine/gmp_integer.h"
#include "engine/prefixed_failure.h"

// Hex, Oct, Byt and Hef, Ocf, Byf. Operands made of digits alone are
// converted by GMP; anything else goes digit by digit (bases_by_digits.h),
// which defines the results.
namespace lz {

namespace {

bool isDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A short digit text, one that is below the base text in length or in
// character order, comes back as it is; only 10 to 15 become A to F.
std::u16string shortNumeral(std::u16string digits) {
    if (digits.size() == 2 && digits[0] == u'1' && digits[1] >= u'0' && digits[1] <= u'5')
        return std::u16string(1, baseDigitCharacter(10 + (digits[1] - u'0')));
    return digits;
}

std::u16string toBase(std::u16string_view arguments, int base, bool gmpAllowed) {
    const std::u16string baseText = decimalText(base);
    return withFailurePrefix(u"转换成" + baseText + u"进制错误", [&]() -> std::u16string {
        // Points, group marks and signs are dropped, not read: 12.5 is 125.
        std::u16string digits(arguments);
        std::erase_if(digits, [](char16_t c) { return c == u'.' || c == u',' || c == u'\'' || c == u'-'; });
        checkLength(digits.size());
        if (digits.size() < baseText.size() || (digits.size() == baseText.size() && digits < baseText))
            return shortNumeral(std::move(digits));
        if (digits == baseText) return u"10";
        if (gmpAllowed && std::ranges::all_of(digits, isDecimalDigit)) {
            GmpInteger number;
            number.setDigits(toAscii(digits), 10);
            return fromAscii(number.digits(base));
        }
        return numeralByLongDivision(digits, base);
    });
}

// The value of a numeral of digits of the base, failing where place values
// worked out one by one would outgrow the text limit: the place value of the
// first digit, or the value itself, beyond 32,767 decimal digits.
std::u16string valueByGmp(std::u16string_view numeral, int base) {
    if (numeral.empty()) return u"0";
    GmpInteger value;
    value.setDigits(toAscii(numeral), base);
    constexpr double kMostDecimalDigitsPerDigit = 1.21;  // log10(16) is 1.2041
    if (static_cast<double>(numeral.size()) * kMostDecimalDigitsPerDigit + 2 >= kMaxTextLength) {
        GmpInteger limit, firstPlaceValue;
        mpz_ui_pow_ui(limit.get(), 10, kMaxTextLength);
        mpz_ui_pow_ui(firstPlaceValue.get(), static_cast<unsigned long>(base), numeral.size() - 1);
        if (mpz_cmp(firstPlaceValue.get(), limit.get()) >= 0 || mpz_cmp(value.get(), limit.get()) >= 0)
            fail(FailureKind::overflow);
    }
    return fromAscii(value.digits(10));
}

std::u16string fromBase(std::u16string_view arguments, int base, bool gmpAllowed) {
    return withFailurePrefix(decimalText(base) + u"进制逆转换错误", [&]() -> std::u16string {
        checkLength(arguments.size());
        // Every character is looked at before any place value is formed, so a
        // bad character anywhere gives the base message, at once.
        const bool numeralOfBase = std::ranges::all_of(arguments, [base](char16_t c) {
            const int digit = baseDigitValue(c);
            return digit >= 0 && digit < base;
        });
        if (!numeralOfBase) return baseMessage(base);
        if (gmpAllowed) return valueByGmp(arguments, base);
        return valueByPlaceValues(arguments, base);
    });
}

}  // namespace

std::u16string decimalToBase(std::u16string_view arguments, int base) {
    return toBase(arguments, base, true);
}

std::u16string baseToDecimal(std::u16string_view arguments, int base) {
    return fromBase(arguments, base, true);
}

std::u16string decimalToBaseByDigits(std::u16string_view arguments, int base) {
    return toBase(arguments, base, false);
}

std::u16string baseToDecimalByDigits(std::u16string_view arguments, int base) {
    return fromBase(arguments, base, false);
}

}  // namespace lz
