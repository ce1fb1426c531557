#include "engine/points24.h"

// Placeholder until the solver lands.
namespace lz {
std::u16string solve24Points(std::u16string_view) { return u"错误：未实现"; }
}  // namespace lz
