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

// The window manager's frame of a framed window, else none.
FrameExtents frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

PixelPlace fitted(const PixelPlace& place, const FrameExtents& frame) {
    std::vector<ScreenArea> areas;
    std::size_t primary = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen == QGuiApplication::primaryScreen()) primary = areas.size();
        const QRect free = screen->availableGeometry();
        areas.push_back({free.x(), free.y(), free.width(), free.height()});
    }
    return fitOnScreen(place, frame, areas, primary);
}

}  // namespace

QPoint frameCornerOnScreen(const QWidget& window, QPoint wanted) {
    FrameExtents frame = window.isVisible() ? frameOf(window) : FrameExtents{};
    if (frame == FrameExtents{}) frame = scaled(kLikelyFrame, window.devicePixelRatioF());
    const PixelPlace place = fitted({wanted.x(), wanted.y(), window.width(), window.height()}, frame);
    return {place.left, place.top};
}

ScreenFit::ScreenFit(QWidget& window, const PixelPlace& loaded)
    : QObject(&window), window_(window), loaded_(loaded) {
    fitWith(scaled(kLikelyFrame, window.devicePixelRatioF()));
    window.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_ && window_.isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const FrameExtents frame = frameOf(window_);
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
    const PixelPlace place = fitted(loaded_, frame);
    window_.move(place.left, place.top);  // the frame's corner
    window_.resize(place.width, place.height);
}

}  // namespace lz
