#pragma once
// A text as one JSON string literal, quotes included.
#include <string>
#include <string_view>

namespace lz::cli {

// utf8 must be valid UTF-8; control characters, quotes and backslashes are escaped.
std::string jsonString(std::string_view utf8);

}  // namespace lz::cli
