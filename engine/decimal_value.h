#pragma once
// A number string held as a big integer and a count of fraction digits, for
// the GMP paths of multiplication, division and powers.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/gmp_integer.h"

namespace lz {

// (negative ? -1 : 1) * magnitude / 10^fraction
struct DecimalValue {
    bool negative = false;
    bool hasPoint = false;
    std::size_t fraction = 0;  // digits after the point as written
    GmpInteger magnitude;
};

// Reads a well-formed number: after trimming blanks, an optional "-", digits
// holding at most one ".", and at least one digit ("5.", ".5", "-007.50").
// False for anything else, which the digit-by-digit operations handle.
bool readDecimal(std::u16string_view text, DecimalValue& value);

// Drops trailing zeros of the fraction; a zero loses its whole fraction.
void dropTrailingFractionZeros(mpz_ptr magnitude, std::size_t& fraction);

// The tidy text of ±magnitude/10^fraction; throws EngineFailure(overflow)
// beyond 32,767 characters. A zero keeps its sign ("-0").
std::u16string tidyDecimalText(mpz_srcptr magnitude, std::size_t fraction, bool negative);
// The same from the decimal digits of a non-zero magnitude, no leading zeros.
std::u16string tidyDecimalText(std::u16string digits, std::size_t fraction, bool negative);

// Exact count of decimal digits of a magnitude (1 for 0).
std::size_t decimalDigitCount(mpz_srcptr magnitude);

// Digits a long division carries beyond the scaled dividend's fraction.
inline constexpr std::size_t kExtraQuotientDigits = 203;

// A long division writes the divisor without its point: the dividend gains
// shift zeros and keeps scaledFraction digits after its point.
struct DivisorScaling {
    std::size_t shift = 0;
    std::size_t scaledFraction = 0;
};
DivisorScaling divisorMadeWhole(std::size_t dividendFraction, const DecimalValue& divisor);

// quotient/10^quotientFraction = the long division of dividend/10^dividendFraction
// by a divisor written with divisorFraction digits after its point (when it
// has one): the divisor made whole, the quotient carried to 203 digits beyond
// the scaled dividend's fraction and rounded up in its last digit when the
// remainder is not zero, trailing fraction zeros dropped. The divisor is not zero.
void divideAsLongDivision(mpz_ptr quotient, std::size_t& quotientFraction, mpz_srcptr dividend,
                          std::size_t dividendFraction, const DecimalValue& divisor);

}  // namespace lz
