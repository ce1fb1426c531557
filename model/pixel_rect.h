#pragma once

namespace lz {

// A rectangle in pixels: a window's place, a screen's free area, a part of
// the editor area.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace lz
