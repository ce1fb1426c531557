#include "window/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace lz {
namespace {

// A title bar and thin borders, in pixels of the screen's device: about what
// openbox, xfwm4, KWin and Mutter draw.
constexpr FrameExtents kLikelyFrame{4, 32, 4, 6};
// How long after the window shows a window manager may take to frame it.
constexpr int kFrameWaitMs = 10000;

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

// The screens' free areas, and which of them is the primary screen's.
std::pair<std::vector<PixelRect>, std::size_t> freeAreas() {
    std::vector<PixelRect> areas;
    std::size_t primary = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen()) primary = areas.size();
        const QRect free = screen->availableGeometry();
        areas.push_back({free.x(), free.y(), free.width(), free.height()});
    }
    return {areas, primary};
}

PixelRect fitted(const PixelRect& place, const FrameExtents& frame) {
    const auto [areas, primary] = freeAreas();
    return fitOnScreen(place, frame, areas, primary);
}

}  // namespace

QPoint frameCornerOnScreen(const QWidget& window, QPoint wanted) {
    FrameExtents frame = window.isVisible() ? frameOf(window) : FrameExtents{};
    if (frame == FrameExtents{}) frame = scaled(kLikelyFrame, window.devicePixelRatioF());
    const PixelRect place = fitted({wanted.x(), wanted.y(), window.width(), window.height()}, frame);
    return {place.left, place.top};
}

ScreenFit::ScreenFit(QWidget& window, StateRecord& record, float screenWidthTwips, float screenHeightTwips)
    : QObject(&window), window_(window) {
    const auto [areas, primary] = freeAreas();
    place(placeAtLoad(record, screenWidthTwips, screenHeightTwips, scaled(kLikelyFrame, window.devicePixelRatioF()),
                      areas, primary));
    loaded_ = windowPlaceOf(record);
    window.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (finished_ || watched != &window_ || !window_.isVisible() ||
        (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)) {
        return QObject::eventFilter(watched, event);
    }
    // Without a window manager no frame ever comes, and the first fit stays.
    if (type == QEvent::Show) QTimer::singleShot(kFrameWaitMs, this, &ScreenFit::finish);
    const FrameExtents frame = frameOf(window_);
    if (frame != FrameExtents{}) {
        place(fitted(loaded_, frame));
        finish();
    } else if (window_.pos() != QPoint(placed_.left, placed_.top) ||
               window_.size() != QSize(placed_.width, placed_.height)) {
        // Moved or resized before the window manager framed it: the user's place stays.
        finish();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::place(const PixelRect& where) {
    placed_ = where;
    window_.move(where.left, where.top);  // the frame's corner
    window_.resize(where.width, where.height);
}

void ScreenFit::finish() {
    if (finished_) return;
    finished_ = true;
    window_.removeEventFilter(this);
    deleteLater();
}

}  // namespace lz
