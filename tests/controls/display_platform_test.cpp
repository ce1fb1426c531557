/*
 * Checks the two platform rules. The first test expects platformToUse, given the user's chosen
 * platform and the X display, to name "xcb;wayland" in one case: no platform chosen and a display
 * set. The second test expects isWaylandPlatform to accept the wayland family and refuse the
 * others.
 */
#include "controls/display_platform.h"

#include <gtest/gtest.h>

namespace lz {
namespace {

TEST(DisplayPlatform, AnXDisplayIsUsedUnlessTheUserChoseAPlatform) {
    struct Case {
        const char* chosen;
        const char* display;
        const char* expected;
    };
    const Case cases[] = {
        {"", ":0", "xcb;wayland"},       // XWayland beside Wayland, or plain X
        {"", "", ""},                    // Wayland only: Qt's own choice
        {"wayland", ":0", ""},           // the user's choice stands
        {"xcb", ":0", ""},
        {"offscreen", "", ""},
        {"wayland-egl", ":1", ""},
    };
    // On failure both inputs are printed, so an empty chosen or display value shows as nothing
    // after its equals sign.
    for (const Case& c : cases) {
        EXPECT_EQ(platformToUse({c.chosen, c.display}), QByteArray(c.expected))
            << "QT_QPA_PLATFORM=" << c.chosen << " DISPLAY=" << c.display;
    }
}

TEST(DisplayPlatform, OnlyWaylandPlatformsHideWindowPlaces) {
    for (const char* name : {"wayland", "wayland-egl", "wayland-brcm"})
        EXPECT_TRUE(isWaylandPlatform(QString::fromLatin1(name))) << name;
    for (const char* name : {"xcb", "offscreen", "minimal", "vnc"})
        EXPECT_FALSE(isWaylandPlatform(QString::fromLatin1(name))) << name;
}

}  // namespace
}  // namespace lz
