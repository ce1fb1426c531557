#pragma once
// The record a first start begins with, the repairs every load applies, and
// the window place and editor font the calculator window takes from it at
// load and puts back at close.
#include <optional>

#include "model/font_choice.h"
#include "model/pixel_rect.h"
#include "model/state_record.h"
#include "model/twips.h"

namespace lz {

inline constexpr float kMinWindowWidth = 3000;   // twips
inline constexpr float kMinWindowHeight = 1700;  // twips
// The same in whole pixels, rounded up.
inline constexpr int kMinWindowWidthPixels = static_cast<int>((kMinWindowWidth + kTwipsPerPixel - 1) / kTwipsPerPixel);
inline constexpr int kMinWindowHeightPixels =
    static_cast<int>((kMinWindowHeight + kTwipsPerPixel - 1) / kTwipsPerPixel);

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


// Where the load step puts the window: the frame's corner and the inner
// size, from the record's twips (after clampWindowPlace) rounded to pixels.
PixelRect windowPlaceOf(const StateRecord& record);

// The close step: the window's inner place and how far its inner corner lies
// from its frame's corner, all in pixels. The record keeps the frame's corner
// and the inner size, in twips. Where the platform hides a window's place
// (Wayland), placeKnown is false and the record keeps the last corner read.
void storeWindowPlace(const PixelRect& inner, int frameLeft, int frameTop, bool placeKnown,
                      StateRecord& record);

inline constexpr int kSmallestFontSize = 1;    // points
inline constexpr int kLargestFontSize = 400;   // points

// The record's editor font, or nothing when it names none the editor can
// take (no name, a size outside 1 to 400 points): the editor then keeps its
// own font.
std::optional<FontChoice> recordFont(const StateRecord& record);

// The close step: the editor's font into the record's fields, its size
// rounded to whole points.
void storeRecordFont(const FontChoice& font, StateRecord& record);

}  // namespace lz
