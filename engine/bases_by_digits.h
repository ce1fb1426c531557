#pragma once
// The base conversions worked digit by digit, as their definition reads.
// decimalToBase and baseToDecimal (bases.h) give the same texts and hand
// well-formed operands to GMP instead; tests hold the two side by side.
#include <string>
#include <string_view>

namespace lz {

// The numeral of a decimal digit text in the base, by repeated schoolbook
// long division; a character that is not a digit counts as 0.
std::u16string numeralByLongDivision(std::u16string_view digits, int base);

// The decimal value of a numeral whose characters are all digits of the
// base: each digit times its place value, the base raised to the place,
// formed exactly with multiplyNumbers and summed with addNumbers. The base
// message when a character is not a digit of the base.
std::u16string valueByPlaceValues(std::u16string_view numeral, int base);

// The whole conversions of bases.h without GMP.
std::u16string decimalToBaseByDigits(std::u16string_view arguments, int base);
std::u16string baseToDecimalByDigits(std::u16string_view arguments, int base);

}  // namespace lz
