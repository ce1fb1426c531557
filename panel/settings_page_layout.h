#pragma once
// The size of the settings and formula pages, in twips; the pages place
// their controls with twipsRect and show their fixed texts with toQString.
#include "controls/qt_text.h"
#include "controls/twips.h"

namespace lz::settings_layout {

inline constexpr int kPageWidth = 3075;   // twips
inline constexpr int kPageHeight = 2565;  // twips

}  // namespace lz::settings_layout
