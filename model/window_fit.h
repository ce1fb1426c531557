#pragma once
// Keeps the calculator window reachable. A place read from the state file may
// lie partly or wholly off the screens at hand (a larger scale, a monitor that
// is gone): the window is moved, and shrunk only where it is larger than the
// screen, so that its whole frame lies on one screen's free area.
#include <cstddef>
#include <vector>

#include "model/state_defaults.h"

namespace lz {

// How far a window manager's frame reaches beyond the window on each side.
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FrameExtents&) const = default;
};


// place holds the frame's corner and the inner size, as windowPlaceOf gives
// them. The frame is fitted into the free area of the screen that holds most
// of it, or of screens[primary] when it lies on none. A frame that fits keeps
// its place; otherwise the window moves in, shrinking (not below the least
// size of kMinWindowWidth x kMinWindowHeight) only along a side longer than
// the area, and a window too large even then keeps its top left corner on
// the area. No screens: the place stays.
PixelRect fitOnScreen(const PixelRect& place, const FrameExtents& frame, const std::vector<PixelRect>& screens,
                       std::size_t primary);

// The window's place at load, in one step: the record's place is brought
// onto the window's screen (of the given size in twips) and up to the least
// size by clampWindowPlace, which the record keeps (a left edge past the
// screen goes to its middle), then fitted with fitOnScreen.
PixelRect placeAtLoad(StateRecord& record, float screenWidthTwips, float screenHeightTwips,
                      const FrameExtents& frame, const std::vector<PixelRect>& screens, std::size_t primary);

}  // namespace lz
