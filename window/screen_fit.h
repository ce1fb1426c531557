#pragma once
// Keeps the calculator window's whole frame on a screen (model/window_fit.h).
// The frame's size is known only once a window manager has framed the shown
// window: before the window shows, the loaded place is fitted with a frame as
// large as common window managers draw; once the real frame is known, the
// same loaded place is fitted again with it, so that a window that fits
// stays exactly where the state file puts it. A window the user has moved
// or resized before the frame is known stays where the user put it. The
// watch ends with the second fit, with such a move, or a while after the
// window shows when no window manager frames it.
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
    // Places the window (not yet shown) at the record's place, brought onto
    // the screen (placeAtLoad, which changes the record as the load step
    // does), and watches it for its frame.
    ScreenFit(QWidget& window, StateRecord& record, float screenWidthTwips, float screenHeightTwips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const PixelRect& where);
    void finish();

    QWidget& window_;
    PixelRect loaded_;  // the record's place once brought onto the screen
    PixelRect placed_;  // the frame's corner and the inner size set last
    bool finished_ = false;
};

}  // namespace lz
