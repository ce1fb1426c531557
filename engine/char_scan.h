#pragma once
// Fast searches over long UTF-16 texts: results of long powers hold tens of
// thousands of digits that every stage of an evaluation has to cross.
#include <cstddef>

namespace lz {

// The first index in [from, end) holding a or b, or end.
std::size_t scanForEither(const char16_t* data, std::size_t from, std::size_t end, char16_t a,
                          char16_t b);

// The last index in [begin, end) holding a character from lo to hi, or end.
std::size_t scanBackForRange(const char16_t* data, std::size_t begin, std::size_t end, char16_t lo,
                             char16_t hi);

}  // namespace lz
