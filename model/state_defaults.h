#pragma once
// The record a first start begins with, and the repairs every load applies.
#include "model/state_record.h"

namespace lz {

inline constexpr float kTwipsPerPixel = 15;
inline constexpr float kMinWindowWidth = 3000;   // twips
inline constexpr float kMinWindowHeight = 1700;  // twips

// The defaults for a new state file; the window starts at the screen's centre.
StateRecord defaultStateRecord(float screenWidthTwips, float screenHeightTwips);

// Brings a saved window place back onto the screen and up to the least size.
void clampWindowPlace(StateRecord& record, float screenWidthTwips, float screenHeightTwips);

// Far beyond the widest line the editor can show, small enough that pixel
// offsets (5 per step) stay within an int.
inline constexpr std::int32_t kMaxScrollColumn = 100000;

// Makes the view and caret fields usable: first line, column and caret line
// at least 1, caret line at most the last line. A damaged file's first line
// beyond the last line or horizontal offset beyond kMaxScrollColumn are
// brought back too.
void clampView(StateRecord& record);

}  // namespace lz
