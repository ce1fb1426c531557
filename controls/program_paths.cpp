#include "controls/program_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/state_file.h"

namespace lz {
namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// <prefix>/bin/lzcalc with <prefix>/share/lzcalc: the layout that
// `cmake --install` and the package make.
bool isInstalledLayout(const QDir& executableDir) {
    return executableDir.dirName() == QStringLiteral("bin") &&
           QFileInfo(executableDir.absoluteFilePath(QStringLiteral("../share/lzcalc"))).isDir();
}

// A folder of the program's data: beside the executable when it is there (a
// build tree, a portable copy), else the installed one in share/lzcalc.
QString dataFolder(const QDir& executableDir, const QString& name) {
    const QString beside = executableDir.absoluteFilePath(name);
    const QString installed = QDir::cleanPath(executableDir.absoluteFilePath(QStringLiteral("../share/lzcalc/") + name));
    return withSlash(QFileInfo(beside).isDir() || !QFileInfo(installed).isDir() ? beside : installed);
}

}  // namespace

QString ProgramPaths::stateFile() const {
    return programFolder + QString::fromUtf8(kStateFileName);
}

QString userDataFolder() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/lzcalc"));
}

ProgramPaths findProgramPaths(const QString& executableFolder) {
    ProgramPaths paths;
    const QDir executableDir(executableFolder);
    const QString besideExecutable = withSlash(executableDir.absolutePath());
    if (!isInstalledLayout(executableDir) && QFileInfo(executableFolder).isWritable()) {
        paths.programFolder = besideExecutable;
    } else {
        paths.programFolder = userDataFolder();
        QDir().mkpath(paths.programFolder);
        paths.earlierStateFile = besideExecutable + QString::fromUtf8(kStateFileName);
    }
    paths.soundFolder = dataFolder(executableDir, QStringLiteral("声音"));
    paths.translationFolder = dataFolder(executableDir, QStringLiteral("translations"));
    return paths;
}

bool carryOverEarlierStateFile(const ProgramPaths& paths) {
    if (paths.earlierStateFile.isEmpty()) return false;
    const QFileInfo target(paths.stateFile());
    if (target.exists() || target.isSymLink()) return false;
    // Only a regular file: a FIFO or a device would block or never end.
    if (!QFileInfo(paths.earlierStateFile).isFile()) return false;
    QFile earlier(paths.earlierStateFile);
    if (!earlier.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = earlier.read(static_cast<qint64>(maxStateImageSize()));
    if (bytes.isEmpty()) return false;
    QSaveFile copy(paths.stateFile());
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit();
}

}  // namespace lz
