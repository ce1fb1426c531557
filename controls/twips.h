#pragma once
// The windows give places and sizes in twips, 15 to a pixel; a length turns
// into whole pixels by rounding.
#include <QRect>

#include <cmath>

#include "model/state_defaults.h"

namespace lz {

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int pixelsToTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace lz
