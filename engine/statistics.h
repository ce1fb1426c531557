#pragma once
// Statistics functions on the argument text that follows their name.
#include <string>
#include <string_view>

namespace lz {

std::u16string averageOfNumbers(std::u16string_view arguments);         // PJS
std::u16string commonDivisorOfNumbers(std::u16string_view arguments);   // MXS
std::u16string commonMultipleOfNumbers(std::u16string_view arguments);  // MIS

}  // namespace lz
