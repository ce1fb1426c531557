#include "engine/bases.h"

// Placeholder until the base conversions land.
namespace lz {
std::u16string decimalToBase(std::u16string_view, int) { return u"错误：未实现"; }
std::u16string baseToDecimal(std::u16string_view, int) { return u"错误：未实现"; }
}  // namespace lz
