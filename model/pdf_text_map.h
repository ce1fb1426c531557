#pragma once
// A PDF font's ToUnicode map is how viewers copy and search its text. Qt
// writes it by asking the font which character a glyph stands for and takes
// the lowest: where a font shares one glyph between a radical and its
// ideograph (⽉ and 月), copying 月 gives ⽉. This puts the ideographs back.
#include <string>
#include <string_view>

namespace lz {

// The map with every radical or stroke among the characters it gives
// replaced by its ideograph; codes, ranges and everything else unchanged.
std::string withIdeographsForRadicals(std::string_view toUnicodeMap);

}  // namespace lz
