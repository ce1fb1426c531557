#include "controls/program_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/state_file.h"

namespace lz {
namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

QString ProgramPaths::stateFile() const {
    return programFolder + QString::fromUtf8(kStateFileName);
}

ProgramPaths findProgramPaths(const QString& executableFolder) {
    ProgramPaths paths;
    const QDir executableDir(executableFolder);
    if (QFileInfo(executableFolder).isWritable()) {
        paths.programFolder = withSlash(executableDir.absolutePath());
    } else {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        paths.programFolder = withSlash(data);
    }
    const QString beside = executableDir.absoluteFilePath(QStringLiteral("声音"));
    const QString installed =
        QDir::cleanPath(executableDir.absoluteFilePath(QStringLiteral("../share/lzcalc/声音")));
    paths.soundFolder = withSlash(QFileInfo(beside).isDir() || !QFileInfo(installed).isDir()
                                      ? beside
                                      : installed);
    return paths;
}

}  // namespace lz
