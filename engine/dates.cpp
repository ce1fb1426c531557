#include "engine/dates.h"

// Placeholder until the date functions land.
namespace lz {
std::u16string weekdayOfDate(std::u16string_view) { return u"错误：未实现"; }
std::u16string dateAfterDays(std::u16string_view) { return u"错误：未实现"; }
std::u16string daysBetweenDates(std::u16string_view) { return u"错误：未实现"; }
}  // namespace lz
