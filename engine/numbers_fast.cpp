/*
 * Gives the fast paths of the four operations: sums and differences of short plain integers in
 * 64-bit words, and products and quotients on GMP integers read through DecimalValue. Each returns
 * nothing when an operand is not of its form, and the public operations then fall back to the
 * literal digit operations. Integer sums and differences also return nothing for a zero result, so
 * the sign of a zero is settled by the literal path.
 */
#include "engine/numbers_fast.h"

#include <charconv>
#include <cstdint>

#include "engine/decimal_value.h"
#include "engine/number_text.h"

namespace lz::fast {
namespace {

// "-"? then 1 to 18 digits, the first not 0: sums and differences of two
// stay inside 64 bits.
bool readShortInteger(std::u16string_view text, std::int64_t& value) {
    const bool negative = !text.empty() && text[0] == u'-';
    if (negative) text.remove_prefix(1);
    // A bare "-", a leading 0 ("007", "0") or a non-digit sends the operand to the literal path.
    // The 18-digit cap keeps each magnitude below 10^18, so x + y or x - y stays below 2·10^18,
    // inside int64.
    if (text.empty() || text.size() > 18 || text[0] == u'0') return false;
    std::int64_t magnitude = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
        magnitude = magnitude * 10 + (c - u'0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// A zero is left to the digit operations, which decide its sign.
std::optional<std::u16string> integerText(std::int64_t value) {
    if (value == 0) return std::nullopt;
    // 24 chars hold the sign and all digits of any int64.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(static_cast<const char*>(digits), end);
}

}  // namespace

std::optional<std::u16string> addNumbers(std::u16string_view a, std::u16string_view b) {
    std::int64_t x, y;
    if (!readShortInteger(a, x) || !readShortInteger(b, y)) return std::nullopt;
    return integerText(x + y);
}

std::optional<std::u16string> subtractNumbers(std::u16string_view a, std::u16string_view b) {
    std::int64_t x, y;
    if (!readShortInteger(a, x) || !readShortInteger(b, y)) return std::nullopt;
    return integerText(x - y);
}

std::optional<std::u16string> multiplyNumbers(std::u16string_view a, std::u16string_view b) {
    checkOperands(a, b);
    DecimalValue x, y;
    if (!readDecimal(a, x) || !readDecimal(b, y)) return std::nullopt;
    GmpInteger product;
    mpz_mul(product.get(), x.magnitude.get(), y.magnitude.get());
    // The product carries the fraction digits of both factors: 1.5 × 0.25 is 15 × 25 = 375 with 1
    // + 2 = 3 fraction digits, which is 0.375.
    return tidyDecimalText(product.get(), x.fraction + y.fraction, x.negative != y.negative);
}

std::optional<std::u16string> divideNumbers(std::u16string_view a, std::u16string_view b) {
    // quotientWithoutDividing trims a and b in place through its reference parameters, so
    // readDecimal reads the trimmed operands.
    if (auto settled = quotientWithoutDividing(a, b)) return settled;
    DecimalValue x, y;
    if (!readDecimal(a, x) || !readDecimal(b, y)) return std::nullopt;
    GmpInteger quotient;
    std::size_t fraction = 0;
    divideAsLongDivision(quotient.get(), fraction, x.magnitude.get(), x.fraction, y);
    return tidyDecimalText(quotient.get(), fraction, x.negative != y.negative);
}

}  // namespace lz::fast
