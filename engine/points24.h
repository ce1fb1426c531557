#pragma once
// The 24-point solver: every way to reach 24 with four numbers.
#include <string>
#include <string_view>

namespace lz {

std::u16string solve24Points(std::u16string_view arguments);  // RSD

}  // namespace lz
