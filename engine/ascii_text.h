#pragma once
// Number texts cross between the engine's UTF-16 and the ASCII that the C
// and GMP conversions read and write.
#include <string>
#include <string_view>

namespace lz {

std::u16string fromAscii(std::string_view ascii);
// Only for texts known to hold ASCII characters alone.
std::string toAscii(std::u16string_view text);
std::u16string decimalText(long long value);
// ASCII letters upper-cased; every other unit as it is.
std::u16string upperAscii(std::u16string_view text);
// The number d1.d2d3... × 10^exponent, given its significant digits d1d2d3...,
// in plain decimal without trailing fraction zeros.
std::u16string plainDecimalText(std::string digits, int exponent);

}  // namespace lz
