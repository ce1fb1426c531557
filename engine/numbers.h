#pragma once
// Exact decimal arithmetic on number strings: optional "-", digits, optional
// "." and fraction digits. Results are tidy. Every character that is not a
// digit reads as 0; texts over 32,767 characters throw EngineFailure(overflow).
#include <string>
#include <string_view>

namespace lz {

std::u16string addNumbers(std::u16string_view a, std::u16string_view b);
std::u16string subtractNumbers(std::u16string_view a, std::u16string_view b);
std::u16string multiplyNumbers(std::u16string_view a, std::u16string_view b);
// a ÷ b; "错误：除数不能为零" for a zero-valued divisor.
std::u16string divideNumbers(std::u16string_view a, std::u16string_view b);
// Drops trailing fraction zeros, a lone point and leading zeros; the sign is untouched.
std::u16string tidyNumber(std::u16string_view s);
// Removes every "," and then every "'".
std::u16string removeGroupMarks(std::u16string_view s);
// tidyNumber in the text's own buffer: a long result is not copied.
void tidyNumberInPlace(std::u16string& s);

}  // namespace lz
