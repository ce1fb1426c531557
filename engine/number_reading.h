#pragma once
// Reading decimal numbers out of argument fields, exactly, without doubles.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lz {

// The leading part of s that reads as a number: an optional "-" followed by
// the longest run of digits holding at most one "." ("10'5" gives "10").
std::u16string_view leadingNumberText(std::u16string_view s);

// True when all of s is an optional "-" and digits with at most one "."
// and at least one digit.
bool isDecimalNumberText(std::u16string_view s);

// A number text as leadingNumberText gives it, rounded to a whole number with
// a half going to the even neighbour. No digits read as 0. Empty when the
// magnitude is beyond about 10^18.
std::optional<std::int64_t> roundedWholeNumber(std::u16string_view numberText);

}  // namespace lz
