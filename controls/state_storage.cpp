#include "controls/state_storage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/state_file.h"

namespace lz {
namespace {

bool writeCopy(const QString& path, const std::string& bytes) {
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(bytes.data(), size) == size;
}

}  // namespace

StateSaveResult saveStateFile(const QString& path, const StateRecord& record) {
    StateSaveResult result;
    StateImage image = encodeStateRecord(record);
    result.textCut = image.textCut;
    QSaveFile file(path);
    // Unbuffered, so a failed write (a full disk) is seen before commit, which
    // would otherwise put a torn file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    const auto size = static_cast<qint64>(image.bytes.size());
    if (file.write(image.bytes.data(), size) != size || !file.flush()) {
        result.error = file.errorString();
        file.cancelWriting();
        file.commit();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.saved = true;
    return result;
}

QString damagedCopyPath(const QString& path) { return path + QStringLiteral(".损坏"); }

StateLoadResult loadStateFile(const QString& path, const StateRecord& defaults,
                              StateRecord& record) {
    StateLoadResult result;
    if (!QFileInfo::exists(path)) {
        result.status = StateLoadStatus::Created;
        result.created = saveStateFile(path, defaults);
        if (!result.created.saved) {
            record = defaults;
            return result;
        }
    }
    QFile file(path);
    std::string bytes;
    bool opened = file.open(QIODevice::ReadOnly);
    if (opened) {
        QByteArray data = file.read(static_cast<qint64>(maxStateImageSize()));
        bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
        file.close();
    }
    StateRecord read = defaults;
    if (opened && decodeStateRecord(bytes, read)) {
        record = std::move(read);
        return result;
    }
    record = std::move(read);
    result.status = StateLoadStatus::Damaged;
    // Keep the damaged file for the user before the next save replaces it. A
    // record that ends early means the whole file was read, so the copy is
    // written from memory; a file that could not be opened is moved aside.
    const QString copy = damagedCopyPath(path);
    QFile::remove(copy);
    if (opened ? writeCopy(copy, bytes) : QFile::rename(path, copy)) result.damagedCopy = copy;
    return result;
}

}  // namespace lz
