#include "controls/preview_setting.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace lz {
namespace {

// ~/.config/lzcalc/lzcalc.ini
std::unique_ptr<QSettings> userSettings() {
    // Each call builds a fresh QSettings on the same INI file, so a value stored through one
    // object is read back by the next.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lzcalc"),
                                       QStringLiteral("lzcalc"));
}

const QString kLivePreviewKey = QStringLiteral("editor/livePreview");

}  // namespace

// A missing key or an unreadable file yields the default, true.
bool livePreviewSetting() { return userSettings()->value(kLivePreviewKey, true).toBool(); }

void storeLivePreviewSetting(bool on) {
    const auto settings = userSettings();
    // sync writes the file before this returns.
    settings->setValue(kLivePreviewKey, on);
    settings->sync();
}

}  // namespace lz
