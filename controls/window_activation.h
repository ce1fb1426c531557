#pragma once
// Bringing the running calculator forward when the desktop starts it again.
// The desktop hands the new start an activation token; passed on to the
// running calculator, it lets the window manager give that window the focus.
#include <QByteArray>

class QWidget;

namespace lz {

struct ActivationTokens {
    QByteArray startupId;        // DESKTOP_STARTUP_ID: X11 startup notification
    QByteArray activationToken;  // XDG_ACTIVATION_TOKEN: Wayland's xdg-activation
};

// Read before the application object is made: Qt clears them while it is made.
ActivationTokens readActivationTokens();

// Shows window (also when minimised), raises it and asks for the keyboard
// with the token; a window the desktop does not activate asks for attention.
// With environmentFixed false the Wayland token is left out: handing it to Qt
// means changing the environment, which another thread may be reading.
void bringForward(QWidget& window, const ActivationTokens& tokens, bool environmentFixed);

}  // namespace lz
