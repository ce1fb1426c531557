#include "engine/decimal_value.h"

#include "engine/ascii_text.h"
#include "engine/failure.h"
#include "engine/number_reading.h"
#include "engine/number_text.h"

namespace lz {

namespace {
constexpr unsigned long kExtraQuotientDigits = 203;
}  // namespace

bool readDecimal(std::u16string_view text, DecimalValue& value) {
    text = trimBlanks(text);
    if (!isDecimalNumberText(text)) return false;
    value.negative = isNegativeText(text);
    if (value.negative) text.remove_prefix(1);
    const auto point = text.find(u'.');
    value.hasPoint = point != std::u16string_view::npos;
    value.fraction = value.hasPoint ? text.size() - point - 1 : 0;
    std::string digits = toAscii(text);
    if (value.hasPoint) digits.erase(point, 1);
    value.magnitude.setDigits(digits, 10);
    return true;
}

void dropTrailingFractionZeros(mpz_ptr magnitude, std::size_t& fraction) {
    if (fraction == 0) return;
    if (mpz_sgn(magnitude) == 0) {
        fraction = 0;
        return;
    }
    // Cheap test first: a multiple of 10 is even.
    if (!mpz_even_p(magnitude) || !mpz_divisible_ui_p(magnitude, 10)) return;
    GmpInteger ten;
    mpz_set_ui(ten.get(), 10);
    const std::size_t removed = mpz_remove(magnitude, magnitude, ten.get());
    if (removed > fraction) {
        GmpInteger restore;
        mpz_ui_pow_ui(restore.get(), 10, removed - fraction);
        mpz_mul(magnitude, magnitude, restore.get());
        fraction = 0;
    } else {
        fraction -= removed;
    }
}

std::u16string tidyDecimalText(mpz_srcptr magnitude, std::size_t fraction, bool negative) {
    if (mpz_sgn(magnitude) == 0) return negative ? u"-0" : u"0";
    std::string digits(mpz_sizeinbase(magnitude, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, magnitude);
    digits.resize(digits.find('\0'));
    if (fraction > 0) {
        std::size_t zeros = 0;
        while (zeros < fraction && zeros < digits.size() && digits[digits.size() - 1 - zeros] == '0') ++zeros;
        digits.resize(digits.size() - zeros);
        fraction -= zeros;
    }
    std::u16string text;
    text.reserve(digits.size() + fraction + 3);
    if (negative) text += u'-';
    if (fraction == 0) {
        text.append(digits.begin(), digits.end());
    } else if (digits.size() <= fraction) {
        text += u"0.";
        text.append(fraction - digits.size(), u'0');
        text.append(digits.begin(), digits.end());
    } else {
        const auto point = digits.begin() + static_cast<std::ptrdiff_t>(digits.size() - fraction);
        text.append(digits.begin(), point);
        text += u'.';
        text.append(point, digits.end());
    }
    checkLength(text.size());
    return text;
}

std::size_t decimalDigitCount(mpz_srcptr magnitude) {
    const std::size_t estimate = mpz_sizeinbase(magnitude, 10);  // exact or one too many
    if (estimate <= 1) return 1;
    GmpInteger lowest;
    mpz_ui_pow_ui(lowest.get(), 10, estimate - 1);
    return mpz_cmpabs(magnitude, lowest.get()) < 0 ? estimate - 1 : estimate;
}

void divideAsLongDivision(mpz_ptr quotient, std::size_t& quotientFraction, mpz_srcptr dividend,
                          std::size_t dividendFraction, const DecimalValue& divisor) {
    std::size_t shift = 0;  // zeros appended to the dividend to make the divisor whole
    std::size_t scaledFraction = dividendFraction;
    if (divisor.hasPoint) {
        shift = divisor.fraction > dividendFraction ? divisor.fraction - dividendFraction : 0;
        scaledFraction = dividendFraction > divisor.fraction ? dividendFraction - divisor.fraction : 0;
    }
    GmpInteger scaled, remainder;
    mpz_ui_pow_ui(scaled.get(), 10, shift + kExtraQuotientDigits);
    mpz_mul(scaled.get(), scaled.get(), dividend);
    mpz_tdiv_qr(quotient, remainder.get(), scaled.get(), divisor.magnitude.get());
    if (mpz_sgn(remainder.get()) != 0) mpz_add_ui(quotient, quotient, 1);
    quotientFraction = scaledFraction + kExtraQuotientDigits;
}

}  // namespace lz
