/*
 * Finds the sound module by trying the executable's own folder first and then the module folder
 * beside it, and loads it as a Qt plugin whose root object must offer SoundOutputFactory. A
 * missing module, a plugin that fails to load, or one without that interface each give a silent
 * output plus a warning in the lzcalc.sound category, so the caller gets an output even when
 * sounds cannot play.
 */
#include "controls/sound_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace lz {
namespace {

Q_LOGGING_CATEGORY(soundModuleLog, "lzcalc.sound")

class SilentSoundOutput final : public SoundOutput {
public:
    // A silent output reports no device, and its play and stop do nothing.
    bool hasDevice() override { return false; }
    void play(const QString&) override {}
    void stop() override {}
};

}  // namespace

QString soundModulePath(const QString& executableFolder) {
    return programModulePath(executableFolder, QStringLiteral(LZCALC_SOUND_MODULE));
}

QString programModulePath(const QString& executableFolder, const QString& name) {
    const QDir executableDir(executableFolder);
    // The two places are tried in order, so a copy beside the executable wins over an installed
    // one. For example, an executable folder /usr/bin gives /usr/bin/name first, then
    // /usr/bin/../<module folder>/name, which cleanPath shortens to /usr/<module folder>/name.
    for (const QString& place : {name, QStringLiteral("../" LZCALC_MODULE_FOLDER "/") + name}) {
        const QString path = QDir::cleanPath(executableDir.absoluteFilePath(place));
        // Only an existing file counts, so a folder with the module's name is passed over.
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

std::unique_ptr<SoundOutput> loadSoundModuleFrom(const QString& modulePath) {
    if (modulePath.isEmpty()) {
        qCWarning(soundModuleLog, "lzcalc: no sounds: the sound module %s is missing", LZCALC_SOUND_MODULE);
        return std::make_unique<SilentSoundOutput>();
    }
    // The module stays loaded: the output's code lives in it.
    QPluginLoader loader(modulePath);
    // qobject_cast yields null both when instance() could not load the plugin and when its root
    // object lacks the interface, so both cases end in the warning below.
    if (auto* factory = qobject_cast<SoundOutputFactory*>(loader.instance())) return factory->makeSoundOutput();
    qCWarning(soundModuleLog, "lzcalc: no sounds: %s", qUtf8Printable(loader.errorString()));
    return std::make_unique<SilentSoundOutput>();
}

std::unique_ptr<SoundOutput> loadSoundModule() {
    return loadSoundModuleFrom(soundModulePath(QCoreApplication::applicationDirPath()));
}

}  // namespace lz
