#pragma once
// Multiplication and division of well-formed number strings on GMP, giving
// exactly the texts of the digit-by-digit operations. Nothing is returned
// when an operand is not well-formed (see readDecimal).
#include <optional>
#include <string>
#include <string_view>

namespace lz::fast {

std::optional<std::u16string> multiplyNumbers(std::u16string_view a, std::u16string_view b);
std::optional<std::u16string> divideNumbers(std::u16string_view a, std::u16string_view b);

}  // namespace lz::fast
