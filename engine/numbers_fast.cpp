#include "engine/numbers_fast.h"

#include "engine/decimal_value.h"
#include "engine/number_text.h"

namespace lz::fast {

std::optional<std::u16string> multiplyNumbers(std::u16string_view a, std::u16string_view b) {
    checkOperands(a, b);
    DecimalValue x, y;
    if (!readDecimal(a, x) || !readDecimal(b, y)) return std::nullopt;
    GmpInteger product;
    mpz_mul(product.get(), x.magnitude.get(), y.magnitude.get());
    return tidyDecimalText(product.get(), x.fraction + y.fraction, x.negative != y.negative);
}

std::optional<std::u16string> divideNumbers(std::u16string_view a, std::u16string_view b) {
    checkOperands(a, b);
    a = trimBlanks(a);
    if (a.empty() || a == u"0") return u"0";
    b = trimBlanks(b);
    if (!hasNonZeroDigit(b)) return std::u16string(kZeroDivisorText);
    DecimalValue x, y;
    if (!readDecimal(a, x) || !readDecimal(b, y)) return std::nullopt;
    GmpInteger quotient;
    std::size_t fraction = 0;
    divideAsLongDivision(quotient.get(), fraction, x.magnitude.get(), x.fraction, y);
    return tidyDecimalText(quotient.get(), fraction, x.negative != y.negative);
}

}  // namespace lz::fast
