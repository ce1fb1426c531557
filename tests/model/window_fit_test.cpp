#include "model/window_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace lz {
namespace {

TEST(WindowFit, TheWholeFrameComesOntoOneScreen) {
    const FrameExtents frame{4, 30, 4, 4};  // 8 wider and 34 higher than the window
    const std::vector<ScreenArea> laptop{{0, 0, 1280, 800}};
    const std::vector<ScreenArea> scaled{{0, 0, 640, 400}};  // 1280 x 800 at scale 2
    // The primary screen on the left, a larger one on its right.
    const std::vector<ScreenArea> two{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    struct Case {
        const char* name;
        PixelPlace place;
        std::vector<ScreenArea> screens;
        std::size_t primary;
        PixelPlace fitted;
    };
    const Case cases[] = {
        {"fits: stays", {100, 60, 400, 300}, laptop, 0, {100, 60, 400, 300}},
        {"fits to the last pixel: stays", {0, 0, 1272, 766}, laptop, 0, {0, 0, 1272, 766}},
        {"half the screen at scale 2: moves left and up", {320, 200, 360, 273}, scaled, 0, {272, 93, 360, 273}},
        {"partly beyond the left and top edges", {-50, -20, 360, 273}, laptop, 0, {0, 0, 360, 273}},
        {"on a monitor that is gone: onto the primary", {1500, 100, 360, 273}, laptop, 0, {912, 100, 360, 273}},
        {"larger than the screen: shrinks to it", {10, 10, 800, 600}, scaled, 0, {0, 0, 632, 366}},
        {"wider only: the height stays", {10, 10, 800, 300}, scaled, 0, {0, 10, 632, 300}},
        {"a damaged file's size", {0, 0, 66667, 66667}, laptop, 0, {0, 0, 1272, 766}},
        {"mostly on the second screen: onto it", {1200, 900, 360, 273}, two, 0, {1280, 773, 360, 273}},
        {"mostly on the primary screen: onto it", {1000, 700, 360, 273}, two, 0, {912, 493, 360, 273}},
        {"on none: onto the primary, not the first", {5000, 5000, 360, 273}, {two[1], two[0]}, 1,
         {912, 493, 360, 273}},
        {"a panel along the top: below it", {100, 0, 360, 273}, {{0, 30, 1280, 770}}, 0, {100, 30, 360, 273}},
        {"a screen smaller than the least size: top left on it", {50, 50, 360, 273}, {{0, 0, 150, 100}}, 0,
         {0, 0, 200, 114}},
        {"no screens: stays", {-500, 9000, 360, 273}, {}, 0, {-500, 9000, 360, 273}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitOnScreen(c.place, frame, c.screens, c.primary), c.fitted) << c.name;

    // Without a frame the window reaches the screen's edges.
    EXPECT_EQ(fitOnScreen({320, 200, 360, 273}, {}, scaled, 0), (PixelPlace{280, 127, 360, 273}));
}

}  // namespace
}  // namespace lz
