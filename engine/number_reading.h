#pragma once
// Reading decimal numbers out of argument fields, exactly, without doubles.
#include <cstdint>
#include <optional>
#include <string>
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

// A number as results are shown grouped: an optional sign, digits with at
// most one point and at least one digit, and any of the marks only where
// grouping by groupSize digits puts them, counted from the point both ways
// (1,234,567.123,4 with "," and 3). The parts come without the marks.
struct GroupedNumber {
    bool negative = false;
    std::u16string whole, fraction;
};
std::optional<GroupedNumber> readGroupedNumber(std::u16string_view text, std::u16string_view marks,
                                               std::size_t groupSize);

}  // namespace lz
