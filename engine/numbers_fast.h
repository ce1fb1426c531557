#pragma once
// Multiplication and division of well-formed number strings on GMP, and
// sums and differences of short integers in machine words, giving exactly
// the texts of the digit-by-digit operations. Nothing is returned when an
// operand is not of the form a fast path takes.
#include <optional>
#include <string>
#include <string_view>

namespace lz::fast {

// Only for "-"? and 1 to 18 digits without a leading zero, and a result
// other than 0.
std::optional<std::u16string> addNumbers(std::u16string_view a, std::u16string_view b);
std::optional<std::u16string> subtractNumbers(std::u16string_view a, std::u16string_view b);

std::optional<std::u16string> multiplyNumbers(std::u16string_view a, std::u16string_view b);
std::optional<std::u16string> divideNumbers(std::u16string_view a, std::u16string_view b);

}  // namespace lz::fast
