#pragma once
// The 24-point solver: every way to reach 24 with four numbers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lz {

std::u16string solve24Points(std::u16string_view arguments);  // RSD

// The number of solution lines that follow the first line of an answer
// ("共有3种解法，如下："), or nothing when text is no such first line.
std::optional<std::size_t> announcedSolutionCount(std::u16string_view text);

}  // namespace lz
