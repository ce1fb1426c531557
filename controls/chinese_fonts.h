#pragma once

namespace lz {

// Lets the Chinese face names a state file may hold ("宋体" and others) find
// an installed CJK font (Noto CJK SC), so Chinese text renders while the
// record keeps the name it was given.
void registerChineseFontSubstitutes();

}  // namespace lz
