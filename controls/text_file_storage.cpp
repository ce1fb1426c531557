#include "controls/text_file_storage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lz {

TextFileLoad loadTextFile(const QString& path) {
    TextFileLoad result;
    // A folder, a FIFO or a device could block or never end.
    if (!QFileInfo(path).isFile()) {
        result.error = QFileInfo::exists(path) ? QStringLiteral("不是普通文件")
                                               : QStringLiteral("文件不存在");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    TextFileReader reader;
    char buffer[65536];
    while (!reader.full()) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) {
            result.error = file.errorString();
            return result;
        }
        if (got == 0) break;
        reader.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    result.content = reader.finish();
    result.read = true;
    return result;
}

QString saveTextFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a full disk shows before the commit puts a torn file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        file.commit();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace lz
