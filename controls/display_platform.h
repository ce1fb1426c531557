#pragma once
// Which of Qt's window-system platforms the program runs on. Keeping a window
// on top, its saved place and the hover help's hold on the mouse need X: under
// Wayland a program can neither read nor set where its windows stand, nor keep
// them on top, nor hold the mouse outside a popup. A Wayland session that also
// offers an X display (XWayland) therefore runs the program on X, unless the
// user has chosen a platform (QT_QPA_PLATFORM, or Qt's -platform argument,
// which Qt ranks above both).
#include <QByteArray>
#include <QString>

namespace lz {

struct DisplayEnvironment {
    QByteArray chosenPlatform;  // QT_QPA_PLATFORM
    QByteArray xDisplay;        // DISPLAY
};

// The platform list to give Qt, or empty to leave Qt's own choice. Qt falls
// back to Wayland when the X display cannot be reached.
QByteArray platformToUse(const DisplayEnvironment& environment);

// Reads the environment and sets QT_QPA_PLATFORM; call before the application
// object exists.
void chooseDisplayPlatform();

// Qt's Wayland platforms: "wayland", "wayland-egl", …
bool isWaylandPlatform(const QString& platformName);

// On the platform the application runs on: whether a top-level window's place
// reads back as where it stands, and whether a control can hold the mouse.
bool windowPlacesKnown();
bool mouseCanBeHeld();

}  // namespace lz
