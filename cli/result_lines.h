#pragma once
// A result as the lines a terminal shows: the 24-point answer holds several
// lines separated by CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace lz::cli {

// The lines of utf8, as views into it.
std::vector<std::string_view> resultLines(std::string_view utf8);

}  // namespace lz::cli
