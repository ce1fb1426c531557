#include "controls/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

#include <clocale>

namespace lz {

bool fontConfigurationMayLoadEarly(const QByteArray& startupId, const QByteArray& activationToken) {
    return startupId.isNull() && activationToken.isNull();
}

FontWarmUp::FontWarmUp()
    : early_(fontConfigurationMayLoadEarly(qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN"))) {
    // The C library's locale is set now, as the application object sets it,
    // so that it stays put while the configuration is read.
    if (early_) std::setlocale(LC_ALL, "");
    reader_ = std::jthread([this](const std::stop_token& stop) { read(stop); });
}

void FontWarmUp::applicationMade() {
    {
        const std::lock_guard lock(mutex_);
        applicationMade_ = true;
    }
    applicationMadeChanged_.notify_one();
}

void FontWarmUp::finish() {
    if (!reader_.joinable()) return;
    reader_.request_stop();
    reader_.join();
}

void FontWarmUp::read(const std::stop_token& stop) {
    if (early_) FcInit();
    std::unique_lock lock(mutex_);
    if (!applicationMadeChanged_.wait(lock, stop, [this] { return applicationMade_; })) return;
    lock.unlock();
    (void)QFontDatabase::families();
}

}  // namespace lz
