/*
 * Prefers X over Wayland when an X display exists and no platform was chosen, and tells whether
 * the running platform is a Wayland one.
 */
#include "controls/display_platform.h"

#include <QGuiApplication>

namespace lz {

QByteArray platformToUse(const DisplayEnvironment& environment) {
    // A set QT_QPA_PLATFORM always wins; without DISPLAY there is no X to prefer, so the choice is
    // left to Qt.
    if (!environment.chosenPlatform.isEmpty() || environment.xDisplay.isEmpty()) return {};
    return QByteArrayLiteral("xcb;wayland");
}

void chooseDisplayPlatform() {
    const QByteArray platform = platformToUse({qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")});
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

bool isWaylandPlatform(const QString& platformName) {
    return platformName.startsWith(QStringLiteral("wayland"));
}

// Both read the running application's platform name, so they are meaningful only once the
// application object exists.
bool windowPlacesKnown() { return !isWaylandPlatform(QGuiApplication::platformName()); }

bool mouseCanBeHeld() { return !isWaylandPlatform(QGuiApplication::platformName()); }

}  // namespace lz
