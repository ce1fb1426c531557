#pragma once
// Code page 936 (GBK), the encoding of the state file and of text files.
#include <string>
#include <string_view>

namespace lz {

// A character the code page cannot hold becomes "?" (one per character, a
// surrogate pair included).
std::string toCodePage936(std::u16string_view text);
// A byte sequence that is not code page 936 becomes "?".
std::u16string fromCodePage936(std::string_view bytes);

}  // namespace lz
