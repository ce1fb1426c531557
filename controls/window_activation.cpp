#include "controls/window_activation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qtx11extras_p.h>

#include "controls/display_platform.h"

namespace lz {
namespace {

// How long the window manager may take before the window counts as refused.
constexpr int kActivationWaitMs = 500;

// The time at the end of a startup id ("…_TIME<number>"), when the X server
// has reached it: a time still to come would stay Qt's time, and the server
// ignores requests such as taking the clipboard at a time it has not reached.
quint32 launchTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return 0;
    const quint32 time = startupId.mid(at + 5).toUInt();
    if (time == 0) return 0;
    const quint32 now = QX11Info::getTimestamp();
    return static_cast<qint32>(now - time) >= 0 ? time : 0;  // X times wrap around
}

}  // namespace

ActivationTokens readActivationTokens() {
    return {qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN")};
}

void bringForward(QWidget& window, const ActivationTokens& tokens, bool environmentFixed) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (QX11Info::isPlatformX11()) {
        // The launch's time makes the request as recent as the user's click, so
        // that focus stealing prevention lets it through. Qt keeps the latest
        // time it has seen, so an older one changes nothing.
        if (const quint32 time = launchTime(tokens.startupId)) QX11Info::setAppTime(time);
    } else if (isWaylandPlatform(QGuiApplication::platformName()) && environmentFixed &&
               !tokens.activationToken.isEmpty()) {
        // Newer Qt takes the token from there when it activates the window.
        qputenv("XDG_ACTIVATION_TOKEN", tokens.activationToken);
    }
    // During a long power the progress window is the one that takes keys.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) modal->raise();
    (modal ? modal : &window)->activateWindow();

    QTimer::singleShot(kActivationWaitMs, &window, [target = QPointer<QWidget>(modal ? modal : &window)] {
        if (target && !target->isActiveWindow()) QApplication::alert(target);
    });
}

}  // namespace lz
