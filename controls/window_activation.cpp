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

}  // namespace

ActivationTokens readActivationTokens() {
    return {qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN")};
}

unsigned long startupTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return 0;
    bool ok = false;
    const unsigned long time = startupId.mid(at + 5).toULong(&ok);
    return ok ? time : 0;
}

void bringForward(QWidget& window, const ActivationTokens& tokens, bool environmentFixed) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (QX11Info::isPlatformX11()) {
        // The launch's time makes the request as recent as the user's click, so
        // that focus stealing prevention lets it through.
        if (const unsigned long time = startupTime(tokens.startupId)) QX11Info::setAppTime(time);
    } else if (isWaylandPlatform(QGuiApplication::platformName()) && environmentFixed &&
               !tokens.activationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", tokens.activationToken);  // Qt takes it from there and clears it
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
