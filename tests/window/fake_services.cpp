#include "fake_services.h"

#include <QWidget>

namespace lz {

void FakeServices::keepOnTop(QWidget* window, bool on) {
    // Only the flag: a test's window stays shown.
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window->overrideWindowFlags(flags);
}

std::unique_ptr<Timer> FakeServices::createTimer(bool, std::function<void()> tick) {
    auto timer = std::make_unique<FakeTimer>(std::move(tick));
    timers.push_back(timer.get());
    return timer;
}

}  // namespace lz
