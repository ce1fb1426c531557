#include "controls/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lz {
namespace {

// Waits on the native window: the widget gets no event of its own when it
// is exposed, and the paint follows the exposure within the same event.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> work) {
    QWindow* native = window.windowHandle();
    if (native == nullptr || native->isExposed()) {
        QTimer::singleShot(0, &window, std::move(work));
        return;
    }
    new FirstExposure(*native, std::move(work));
}

}  // namespace lz
