#pragma once
// The windows give places and sizes in twips, 15 to a pixel; a length turns
// into whole pixels by rounding.
#include <algorithm>
#include <cmath>

namespace lz {

inline constexpr float kTwipsPerPixel = 15;

// A length from a damaged state file may be anything: beyond a million twips
// it is cut there, so that the pixels fit an int; NaN gives 0.
inline int twipsToPixels(double twips) {
    constexpr double limit = 1e6;
    if (std::isnan(twips)) return 0;
    return static_cast<int>(std::lround(std::clamp(twips, -limit, limit) / kTwipsPerPixel));
}

inline int pixelsToTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

}  // namespace lz
