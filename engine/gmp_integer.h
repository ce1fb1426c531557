#pragma once
// A GMP integer that frees itself, for the fast paths of exact big-number work.
#include <gmp.h>

#include <string>
#include <string_view>

namespace lz {

class GmpInteger {
public:
    GmpInteger() { mpz_init(value_); }
    ~GmpInteger() { mpz_clear(value_); }
    GmpInteger(const GmpInteger&) = delete;
    GmpInteger& operator=(const GmpInteger&) = delete;

    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

    // digits: a non-empty text of digits of the base, no sign.
    void setDigits(const std::string& digits, int base);
    // The magnitude's digits in base 2 to 36, letters in upper case.
    std::string digits(int base) const;

private:
    mpz_t value_;
};

}  // namespace lz
