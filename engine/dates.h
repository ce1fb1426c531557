#pragma once
// Date functions. Each takes the argument text that follows its name
// (arguments separated by ",") and returns a value or an error text.
#include <string>
#include <string_view>

namespace lz {

std::u16string weekdayOfDate(std::u16string_view arguments);     // WDA
std::u16string dateAfterDays(std::u16string_view arguments);     // DAD
std::u16string daysBetweenDates(std::u16string_view arguments);  // DDF
// The date as bills write it, in capitals (2026,1,15 gives 贰零贰陆年零壹月壹拾伍日);
// "Pjr 参数错误" for a malformed argument or a day that does not exist.
std::u16string billDate(std::u16string_view arguments);          // PJR

}  // namespace lz
