#pragma once
// Conversions at the edges of the engine, which works on UTF-16 text.
#include <string>
#include <string_view>

namespace lz {

// Invalid UTF-8 sequences become U+FFFD.
std::u16string fromUtf8(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view utf16);

}  // namespace lz
