#include "window/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace lz {
namespace {

// A title bar and thin borders, in pixels of the screen's device: about what
// openbox, xfwm4, KWin and Mutter draw.
constexpr FrameExtents kLikelyFrame{4, 32, 4, 6};

FrameExtents scaled(const FrameExtents& frame, qreal ratio) {
    const auto in = [ratio](int pixels) { return static_cast<int>(pixels / ratio + 0.5); };
    return {in(frame.left), in(frame.top), in(frame.right), in(frame.bottom)};
}

}  // namespace

ScreenFit::ScreenFit(QWidget& window, const PixelPlace& loaded)
    : QObject(&window), window_(window), loaded_(loaded) {
    fitWith(scaled(kLikelyFrame, window.devicePixelRatioF()));
    window.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_ && window_.isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QRect outer = window_.frameGeometry();
        const QRect inner = window_.geometry();
        const FrameExtents frame{inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom()};
        // No frame yet: the window manager has still to frame the window (or
        // there is none, and the first fit stays).
        if (frame != FrameExtents{}) {
            window_.removeEventFilter(this);
            fitWith(frame);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::fitWith(const FrameExtents& frame) {
    std::vector<ScreenArea> areas;
    std::size_t primary = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen == QGuiApplication::primaryScreen()) primary = areas.size();
        const QRect free = screen->availableGeometry();
        areas.push_back({free.x(), free.y(), free.width(), free.height()});
    }
    const PixelPlace fitted = fitOnScreen(loaded_, frame, areas, primary);
    window_.move(fitted.left, fitted.top);  // the frame's corner
    window_.resize(fitted.width, fitted.height);
}

}  // namespace lz
