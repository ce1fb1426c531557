#pragma once
// The number-string operations computed digit by digit on the texts. They are
// the definition of every result, malformed operands included (several
// points, grouping marks, letters: each non-digit reads as a 0 digit). The
// public operations in numbers.h give the same texts, faster where they can.
#include <string>
#include <string_view>

namespace lz::literal {

std::u16string addNumbers(std::u16string_view a, std::u16string_view b);
std::u16string subtractNumbers(std::u16string_view a, std::u16string_view b);
std::u16string multiplyNumbers(std::u16string_view a, std::u16string_view b);
std::u16string divideNumbers(std::u16string_view a, std::u16string_view b);
std::u16string tidyNumber(std::u16string_view s);
std::u16string removeGroupMarks(std::u16string_view s);

// tidyNumber on a text held by the caller.
void tidyInPlace(std::u16string& s);

}  // namespace lz::literal
