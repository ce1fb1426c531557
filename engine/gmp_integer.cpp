/*
 * Converts between digit text and the wrapped GMP integer.
 */
#include "engine/gmp_integer.h"

namespace lz {

void GmpInteger::setDigits(const std::string& digits, int base) {
    mpz_set_str(value_, digits.c_str(), base);
}

std::string GmpInteger::digits(int base) const {
    // mpz_sizeinbase may overstate by one; "+2" leaves room for a sign and the terminator, and the
    // text is then cut at the first NUL.
    std::string text(mpz_sizeinbase(value_, base) + 2, '\0');
    mpz_get_str(text.data(), -base, value_);  // a negative base writes upper-case letters
    text.resize(text.find('\0'));
    if (text.starts_with('-')) text.erase(0, 1);
    return text;
}

}  // namespace lz
