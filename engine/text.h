#pragma once
// Conversions at the edges of the engine, which works on UTF-16 text.
#include <string>
#include <string_view>

namespace lz {

// Leading and trailing blanks removed. Blanks are spaces (U+0020); other
// white space is an ordinary character.
inline std::u16string_view trimBlanks(std::u16string_view s) {
    const auto first = s.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(u' ') - first + 1);
}

// Invalid UTF-8 sequences become U+FFFD.
std::u16string fromUtf8(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view utf16);

}  // namespace lz
