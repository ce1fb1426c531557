#include "model/window_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace lz {
namespace {

TEST(WindowFit, TheWholeFrameComesOntoOneScreen) {
    const FrameExtents frame{4, 30, 4, 4};  // 8 wider and 34 higher than the window
    const std::vector<PixelRect> laptop{{0, 0, 1280, 800}};
    const std::vector<PixelRect> scaled{{0, 0, 640, 400}};  // 1280 x 800 at scale 2
    // The primary screen on the left, a larger one on its right.
    const std::vector<PixelRect> two{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    struct Case {
        const char* name;
        PixelRect place;
        std::vector<PixelRect> screens;
        std::size_t primary;
        PixelRect fitted;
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
    EXPECT_EQ(fitOnScreen({320, 200, 360, 273}, {}, scaled, 0), (PixelRect{280, 127, 360, 273}));
}

// At load the record's place is first brought onto the window's screen as the
// load step always did (an edge past the screen to its middle, a negative
// one to 0, the least size), which the record keeps, then fitted whole.
TEST(WindowFit, PlaceAtLoadKeepsTheLoadStepsRulesThenFits) {
    const std::vector<PixelRect> screen = {{0, 0, 1280, 800}};  // 19200 x 12000 twips
    const FrameExtents frame{4, 32, 4, 6};
    StateRecord r;
    r.windowLeft = 30000;  // past the screen's right edge: to its middle, 640 pixels
    r.windowTop = -300;
    r.windowWidth = 5400;
    r.windowHeight = 100;  // below the least height
    const PixelRect placed = placeAtLoad(r, 19200, 12000, frame, screen, 0);
    EXPECT_EQ(r.windowLeft, 9600);
    EXPECT_EQ(r.windowTop, 0);
    EXPECT_EQ(r.windowHeight, 1700);
    EXPECT_EQ(placed, (PixelRect{640, 0, 360, 113}));
    // A place past the screen's right edge whose middle would still overflow moves in.
    r.windowLeft = 30000;
    r.windowWidth = 12000;  // 800 pixels
    EXPECT_EQ(placeAtLoad(r, 19200, 12000, frame, screen, 0).left, 1280 - 800 - 8);
}

}  // namespace
}  // namespace lz
