#include "controls/sound_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_application_test.h"

namespace lz {
namespace {

QString mappedFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

class SoundModuleTest : public QtApplicationTest {};

// The program's own module loads at the first sound and brings Qt Multimedia
// with it; until then neither is in the process. A loaded library stays, so
// this holds only in a process where no test loaded it before: ctest runs
// each test in a process of its own.
TEST_F(SoundModuleTest, TheRealModuleLoadsAtTheFirstSound) {
    const QString module = QStringLiteral(LZCALC_SOUND_MODULE_FILE);
    ASSERT_FALSE(mappedFiles().contains(QFileInfo(module).fileName()))
        << "an earlier test of this process loaded the module: run this test alone (--gtest_filter)";
    EXPECT_FALSE(mappedFiles().contains(QStringLiteral("libQt6Multimedia")));
    EXPECT_EQ(soundModulePath(QFileInfo(module).path()), module);
    const std::unique_ptr<SoundOutput> output = loadSoundModuleFrom(module);
    ASSERT_NE(output, nullptr);
    output->hasDevice();  // asks Qt Multimedia; false on a machine without sound
    EXPECT_TRUE(mappedFiles().contains(QFileInfo(module).fileName()));
    EXPECT_TRUE(mappedFiles().contains(QStringLiteral("libQt6Multimedia")));
}

// An installed program finds it in its module folder; a missing or broken module
// leaves the program silent instead of failing.
TEST_F(SoundModuleTest, MissingOrBrokenModuleIsSilent) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    EXPECT_TRUE(soundModulePath(bin).isEmpty());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral(LZCALC_MODULE_FOLDER)));
    const QString installed = root.filePath(QStringLiteral(LZCALC_MODULE_FOLDER "/") + QFileInfo(QStringLiteral(
                                                LZCALC_SOUND_MODULE_FILE)).fileName());
    QFile broken(installed);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    EXPECT_EQ(soundModulePath(bin), installed);

    for (const QString& path : {QString(), installed}) {
        const std::unique_ptr<SoundOutput> output = loadSoundModuleFrom(path);
        ASSERT_NE(output, nullptr);
        EXPECT_FALSE(output->hasDevice());
        output->play(QStringLiteral("键音01.WAV"));
        output->stop();
    }
}

}  // namespace
}  // namespace lz
