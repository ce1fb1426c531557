#include "engine/statistics.h"

// Placeholder until the statistics functions land.
namespace lz {
std::u16string averageOfNumbers(std::u16string_view) { return u"错误：未实现"; }
std::u16string commonDivisorOfNumbers(std::u16string_view) { return u"错误：未实现"; }
std::u16string commonMultipleOfNumbers(std::u16string_view) { return u"错误：未实现"; }
}  // namespace lz
