#include "fake_services.h"

#include <QWidget>

namespace lz {

void FakeServices::keepOnTop(QWidget* window, bool on) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

std::unique_ptr<Timer> FakeServices::createTimer(bool, std::function<void()> tick) {
    auto timer = std::make_unique<FakeTimer>(std::move(tick));
    timers.push_back(timer.get());
    return timer;
}

}  // namespace lz
