#pragma once
// The text of lzcalc-eval --help.
#include <string_view>

namespace lz::cli {

std::string_view usageText();

}  // namespace lz::cli
