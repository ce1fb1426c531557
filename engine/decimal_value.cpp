#include "engine/decimal_value.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/failure.h"
#include "engine/number_memo.h"
#include "engine/number_text.h"

namespace lz {

namespace {
constexpr unsigned long kTenToThe19 = 10'000'000'000'000'000'000UL;

// The trailing decimal zeros of a non-zero magnitude, counted up to limit.
// Read 19 digits at a time from one-word remainders: dividing by growing
// powers of ten (mpz_remove) costs far more on long quotients.
std::size_t trailingDecimalZeros(mpz_srcptr magnitude, std::size_t limit) {
    std::size_t zeros = 0;
    GmpInteger rest;
    mpz_srcptr current = magnitude;
    while (zeros < limit) {
        unsigned long low = mpz_tdiv_ui(current, kTenToThe19);
        if (low != 0) {
            for (; low % 10 == 0; low /= 10) ++zeros;
            break;
        }
        zeros += 19;
        mpz_divexact_ui(rest.get(), current, kTenToThe19);
        current = rest.get();
    }
    return zeros < limit ? zeros : limit;
}
// The factors 5 in a non-zero value, counted up to limit.
std::size_t factorsOfFive(mpz_srcptr value, std::size_t limit) {
    GmpInteger rest;
    mpz_srcptr current = value;
    std::size_t count = 0;
    while (count < limit && mpz_divisible_ui_p(current, 5)) {
        mpz_divexact_ui(rest.get(), current, 5);
        current = rest.get();
        ++count;
    }
    return count;
}

// Drops the trailing fraction zeros of quotient, where
// quotient * divisor = dividend * 10^scale + shortfall and 0 <= shortfall < divisor.
// The factors 2 are read off the low bits. The factors 5 follow from the
// short numbers: modulo 5^scale, quotient * divisor is the shortfall, and an
// exact quotient is dividend * 10^scale / divisor. This spares passes over a
// long quotient (counting its zeros digit by digit costs one pass per 19).
void dropQuotientTrailingZeros(mpz_ptr quotient, std::size_t& fraction, mpz_srcptr shortfall,
                               mpz_srcptr dividend, mpz_srcptr divisor, std::size_t scale) {
    if (fraction == 0 || mpz_odd_p(quotient)) return;
    if (mpz_sgn(quotient) == 0) {
        fraction = 0;
        return;
    }
    // scale is at least 203 and exceeds the factors 5 of any divisor of 100 digits.
    const std::size_t fivesInDivisor = factorsOfFive(divisor, scale);
    std::size_t fives = 0;
    if (mpz_sgn(shortfall) == 0) {
        fives = factorsOfFive(dividend, fraction) + scale - fivesInDivisor;
    } else {
        const std::size_t inShortfall = factorsOfFive(shortfall, scale);
        if (inShortfall >= scale || fivesInDivisor >= scale) {
            dropTrailingFractionZeros(quotient, fraction);
            return;
        }
        fives = inShortfall - fivesInDivisor;
    }
    const std::size_t zeros = std::min({mpz_scan1(quotient, 0), fives, fraction});
    if (zeros == 0) return;
    GmpInteger power;
    mpz_ui_pow_ui(power.get(), 10, zeros);
    mpz_divexact(quotient, quotient, power.get());
    fraction -= zeros;
}

// 5^203, worked out once.
mpz_srcptr fiveToTheExtraDigits() {
    static const struct Power {
        GmpInteger value;
        Power() { mpz_ui_pow_ui(value.get(), 5, kExtraQuotientDigits); }
    } power;
    return power.value.get();
}
}  // namespace

bool readDecimal(std::u16string_view text, DecimalValue& value) {
    text = trimBlanks(text);
    value.negative = isNegativeText(text);
    if (recallNumberText(text, value.magnitude.get())) {
        const std::size_t point = text.find(u'.');
        value.hasPoint = point != std::u16string_view::npos;
        value.fraction = value.hasPoint ? text.size() - point - 1 : 0;
        return true;
    }
    if (value.negative) text.remove_prefix(1);
    // One pass over a long operand: the form checked while the digits are gathered for GMP.
    std::string digits(text.size(), '\0');
    std::size_t count = 0;
    std::size_t point = std::u16string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits[count++] = static_cast<char>(c);
        } else if (c == u'.' && point == std::u16string_view::npos) {
            point = i;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    value.hasPoint = point != std::u16string_view::npos;
    value.fraction = value.hasPoint ? text.size() - point - 1 : 0;
    digits.resize(count);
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
    if (!mpz_even_p(magnitude)) return;
    const std::size_t removed = trailingDecimalZeros(magnitude, fraction);
    if (removed == 0) return;
    GmpInteger power;
    mpz_ui_pow_ui(power.get(), 10, removed);
    mpz_divexact(magnitude, magnitude, power.get());
    fraction -= removed;
}

std::u16string tidyDecimalText(mpz_srcptr magnitude, std::size_t fraction, bool negative) {
    if (mpz_sgn(magnitude) == 0) return negative ? u"-0" : u"0";
    const std::size_t most = mpz_sizeinbase(magnitude, 10);  // exact or one too many
    // Room for the sign and "0." in front; more than the digits and their
    // terminating 0 take as bytes in the buffer's upper half.
    std::u16string text(std::max(most, fraction) + 3, u'\0');
    // The digits are written as bytes into the upper half of the text's own
    // buffer and widened in place from the front: unit i ends at byte 2i + 2,
    // never beyond the bytes still to be read. A long number needs no second buffer.
    char* const bytes = reinterpret_cast<char*>(text.data()) + text.size();
    mpz_get_str(bytes, 10, magnitude);
    const std::size_t count = std::strlen(bytes);
    // Sixteen at a time through a local block, which the compiler widens in
    // vector registers (the block cannot overlap the text).
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        unsigned char block[16];
        std::memcpy(block, bytes + i, sizeof block);
        for (std::size_t k = 0; k < 16; ++k) text[i + k] = block[k];
    }
    for (; i < count; ++i) text[i] = static_cast<unsigned char>(bytes[i]);
    // Dropped fraction zeros would leave the text spelling another integer.
    const bool keepsEveryDigit = fraction == 0 || text[count - 1] != u'0';
    text.resize(count);
    text = tidyDecimalText(std::move(text), fraction, negative);
    if (keepsEveryDigit) rememberNumberText(text, magnitude);
    return text;
}

std::u16string tidyDecimalText(std::u16string digits, std::size_t fraction, bool negative) {
    if (fraction > 0) {
        std::size_t zeros = 0;
        while (zeros < fraction && zeros < digits.size() && digits[digits.size() - 1 - zeros] == u'0') ++zeros;
        digits.resize(digits.size() - zeros);
        fraction -= zeros;
    }
    // The digits become the text in place: one pass, no second long buffer.
    std::u16string prefix = negative ? u"-" : u"";
    if (fraction > 0 && digits.size() <= fraction) {
        prefix += u"0.";
        prefix.append(fraction - digits.size(), u'0');
    } else if (fraction > 0) {
        digits.insert(digits.size() - fraction, 1, u'.');
    }
    digits.insert(0, prefix);
    checkLength(digits.size());
    return digits;
}

std::size_t decimalDigitCount(mpz_srcptr magnitude) {
    const std::size_t estimate = mpz_sizeinbase(magnitude, 10);  // exact or one too many
    if (estimate <= 1) return 1;
    GmpInteger lowest;
    mpz_ui_pow_ui(lowest.get(), 10, estimate - 1);
    return mpz_cmpabs(magnitude, lowest.get()) < 0 ? estimate - 1 : estimate;
}

DivisorScaling divisorMadeWhole(std::size_t dividendFraction, const DecimalValue& divisor) {
    if (!divisor.hasPoint) return {0, dividendFraction};
    return {divisor.fraction > dividendFraction ? divisor.fraction - dividendFraction : 0,
            dividendFraction > divisor.fraction ? dividendFraction - divisor.fraction : 0};
}

void divideAsLongDivision(mpz_ptr quotient, std::size_t& quotientFraction, mpz_srcptr dividend,
                          std::size_t dividendFraction, const DecimalValue& divisor) {
    const auto [shift, scaledFraction] = divisorMadeWhole(dividendFraction, divisor);
    // dividend * 10^(shift + 203), as a multiplication by a power of five and a
    // binary shift: the shorter factor makes the steps of a long power cheaper.
    GmpInteger scaled;
    mpz_mul(scaled.get(), dividend, fiveToTheExtraDigits());
    if (shift > 0) {
        GmpInteger fiveToTheShift;
        mpz_ui_pow_ui(fiveToTheShift.get(), 5, shift);
        mpz_mul(scaled.get(), scaled.get(), fiveToTheShift.get());
    }
    mpz_mul_2exp(scaled.get(), scaled.get(), shift + kExtraQuotientDigits);
    // Magnitudes are not negative, so rounding towards +infinity is the
    // long division's rounding up of an inexact last digit.
    GmpInteger shortfall;
    mpz_cdiv_qr(quotient, shortfall.get(), scaled.get(), divisor.magnitude.get());
    mpz_neg(shortfall.get(), shortfall.get());
    quotientFraction = scaledFraction + kExtraQuotientDigits;
    dropQuotientTrailingZeros(quotient, quotientFraction, shortfall.get(), dividend,
                              divisor.magnitude.get(), shift + kExtraQuotientDigits);
}

}  // namespace lz
