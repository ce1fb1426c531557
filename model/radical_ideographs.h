#pragma once
// CJK radicals and strokes (⻆, ⽉, ⼀ …) look like the ideographs they come
// from, and many fonts draw both with one glyph; text taken back from such a
// glyph should read as the ideograph.

namespace lz {

// The ideograph a radical or stroke stands for; any other character as it is.
char32_t equivalentIdeograph(char32_t c);

}  // namespace lz
