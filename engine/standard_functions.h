#pragma once
// The eleven standard functions (SIN to SQR), computed in double precision
// and written as plain decimal with at most 15 significant digits.
#include <string>
#include <string_view>

namespace lz {

// The value of the function on its argument text (grouping marks allowed;
// reading stops at the first character that cannot continue a number).
// Throws EngineFailure: invalidArgument outside the domain, overflow beyond
// the double range.
std::u16string standardFunction(std::u16string_view name, std::u16string_view argument);

// The argument text read as a double; an empty text reads as 0.
double readLeadingNumber(std::u16string_view text);

// v rounded to 15 significant digits, without trailing zeros, in plain
// decimal (no exponent form); zero is "0".
std::u16string writeFifteenDigits(double v);

}  // namespace lz
