/*
 * Moves a window, shrinking it only where it must, so that its whole frame lands on the screen
 * holding most of it. fitOnScreen scores each screen by the area it shares with the frame, using
 * overlap on each axis, then runs fitAxis once across and once down. placeAtLoad first lets
 * clampWindowPlace change the state record, then fits the place that windowPlaceOf reads back from
 * that record.
 */
#include "model/window_fit.h"

#include <algorithm>

namespace lz {
namespace {

// Wide integers: a damaged file's place may be tens of thousands of pixels.
struct Span {
    long long start;
    long long length;
};

// The length two spans share, or 0 when they do not meet: 0..100 and 80..200 share 20.
long long overlap(Span a, Span b) {
    return std::max(0LL, std::min(a.start + a.length, b.start + b.length) - std::max(a.start, b.start));
}

// One axis: the inner length shrinks only when the frame is longer than the
// area, then the frame's far edge and after it its near edge come inside.
void fitAxis(int& start, int& inner, int before, int after, Span area, int least) {
    const long long frameBorders = static_cast<long long>(before) + after;
    if (inner + frameBorders > area.length) {
        // For an area 1000 long with 20 of borders, room is 980, so an inner length of 1200
        // becomes 980. When the area is shorter than the least size plus the borders, the least
        // size wins and the frame stays longer than the area.
        const long long room = std::max<long long>(least, area.length - frameBorders);
        inner = static_cast<int>(std::min<long long>(inner, room));
    }
    long long corner = start;
    const long long outer = inner + frameBorders;
    // The far edge is checked first and the near edge last, so a frame longer than the area ends
    // with its near edge on the area's start. Area 0..1000, corner 900, outer 300: the corner
    // becomes 700.
    if (corner + outer > area.start + area.length) corner = area.start + area.length - outer;
    if (corner < area.start) corner = area.start;
    start = static_cast<int>(corner);
}

}  // namespace

PixelRect fitOnScreen(const PixelRect& place, const FrameExtents& frame, const std::vector<PixelRect>& screens,
                       std::size_t primary) {
    if (screens.empty()) return place;
    const Span across{place.left, static_cast<long long>(place.width) + frame.left + frame.right};
    const Span down{place.top, static_cast<long long>(place.height) + frame.top + frame.bottom};
    // A primary index out of range falls back to screen 0. Only a strictly larger share replaces
    // the choice, so ties go to the earlier screen, and a frame on no screen keeps this one.
    std::size_t chosen = primary < screens.size() ? primary : 0;
    long long most = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const PixelRect& s = screens[i];
        const long long shared = overlap(across, {s.left, s.width}) * overlap(down, {s.top, s.height});
        if (shared > most) most = shared, chosen = i;
    }
    const PixelRect& area = screens[chosen];
    PixelRect fitted = place;
    fitAxis(fitted.left, fitted.width, frame.left, frame.right, {area.left, area.width}, kMinWindowWidthPixels);
    fitAxis(fitted.top, fitted.height, frame.top, frame.bottom, {area.top, area.height}, kMinWindowHeightPixels);
    return fitted;
}

PixelRect placeAtLoad(StateRecord& record, float screenWidthTwips, float screenHeightTwips,
                      const FrameExtents& frame, const std::vector<PixelRect>& screens, std::size_t primary) {
    clampWindowPlace(record, screenWidthTwips, screenHeightTwips);
    return fitOnScreen(windowPlaceOf(record), frame, screens, primary);
}

}  // namespace lz
