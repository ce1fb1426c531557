/*
 * Writes exported bytes to a regular or new file through the atomic text-file save, or straight to
 * a character device, and refuses any other target.
 */
#include "controls/export_file.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "controls/text_file_storage.h"

namespace lz {
namespace {

bool isCharacterDevice(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace

QString writeExportFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // A path that does not exist also takes the atomic route, which creates the file.
    if (!info.exists() || info.isFile()) return saveTextFile(path, bytes.toStdString());
    // A temporary file beside a device would be renamed over it.
    if (!isCharacterDevice(path)) return QStringLiteral("不是普通文件");
    QFile device(path);
    // Unbuffered, so a refused write, such as one to /dev/full, shows in write's return value
    // rather than only at close.
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return device.errorString();
    if (device.write(bytes) != bytes.size()) return device.errorString();
    return {};
}

}  // namespace lz
