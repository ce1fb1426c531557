#pragma once
// Date functions. Each takes the argument text that follows its name
// (arguments separated by ",") and returns a value or an error text.
#include <string>
#include <string_view>

namespace lz {

std::u16string weekdayOfDate(std::u16string_view arguments);     // WDA
std::u16string dateAfterDays(std::u16string_view arguments);     // DAD
std::u16string daysBetweenDates(std::u16string_view arguments);  // DDF

}  // namespace lz
