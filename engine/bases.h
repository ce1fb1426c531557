#pragma once
// Conversions between decimal and the bases 16, 8 and 2.
#include <string>
#include <string_view>

namespace lz {

std::u16string decimalToBase(std::u16string_view arguments, int base);  // HEX, OCT, BYT
std::u16string baseToDecimal(std::u16string_view arguments, int base);  // HEF, OCF, BYF

}  // namespace lz
