#pragma once
// Keeps the calculator window's whole frame on a screen (model/window_fit.h).
// The frame's size is known only once a window manager has framed the shown
// window: before the window shows, the loaded place is fitted with a frame as
// large as common window managers draw; once the real frame is known, the
// same loaded place is fitted again with it, so that a window that fits
// stays exactly where the state file puts it.
#include <QObject>
#include <QPoint>

#include "model/state_defaults.h"
#include "model/window_fit.h"

class QWidget;

namespace lz {

// Where a window of fixed size goes so that its whole frame lies on a
// screen: `wanted` (the frame's corner) when it fits there, else moved in.
QPoint frameCornerOnScreen(const QWidget& window, QPoint wanted);

class ScreenFit : public QObject {
public:
    // Fits the window (not yet shown) at once and watches it for its frame.
    ScreenFit(QWidget& window, const PixelPlace& loaded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWith(const FrameExtents& frame);

    QWidget& window_;
    PixelPlace loaded_;
};

}  // namespace lz
