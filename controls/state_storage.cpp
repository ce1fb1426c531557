#include "controls/state_storage.h"

#include <QSaveFile>

#include "controls/state_file_access.h"
#include "model/state_file.h"
#include "model/state_file_messages.h"

namespace lz {

StateSaveResult saveStateFile(const QString& path, const StateRecord& record) {
    StateSaveResult result;
    const PathCheck check = checkStatePath(path);
    if (check.kind == PathKind::Other) {
        // Renaming over it would destroy a device node or a FIFO that someone put there.
        result.error = QStringLiteral("它是%1，不是普通文件，未写入。").arg(check.description);
        return result;
    }
    StateImage image = encodeStateRecord(record);
    result.textCut = image.textCut;
    // The link's target is replaced, so that the link stays a link.
    QSaveFile file(check.target);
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
    PathCheck check = checkStatePath(path);
    if (check.kind == PathKind::Other) {
        record = defaults;
        result.status = StateLoadStatus::Damaged;
        result.notAFile = check.description;
        return result;
    }
    if (check.kind == PathKind::Missing) {
        result.status = StateLoadStatus::Created;
        result.created = saveStateFile(path, defaults);
        if (!result.created.saved) {
            record = defaults;
            return result;
        }
        check = checkStatePath(path);
    }

    // Only as much of the file as the record needs: trailing bytes are ignored.
    StateRecord read = defaults;
    bool decoded = false;
    const ReadResult file = readRegularFile(check.target, maxStateImageSize(),
                                            [&](const std::string& bytes) {
                                                read = defaults;
                                                decoded = decodeStateRecord(bytes, read);
                                                return decoded;
                                            });
    if (file.opened && !decoded) {
        read = defaults;
        decoded = decodeStateRecord(file.bytes, read);
    }
    record = std::move(read);
    if (file.opened && decoded) return result;
    result.status = StateLoadStatus::Damaged;
    if (!file.notRegular.isEmpty()) {
        record = defaults;
        result.notAFile = file.notRegular;
        return result;
    }

    // Keep the damaged file for the user before the next save replaces it,
    // under a name no earlier copy holds. A record that ends early means the
    // whole file was read, so the copy is written from memory; a file that
    // could not be opened is moved aside.
    result.damagedCopy =
        file.opened ? writeDamagedCopy(path, file.bytes) : moveToDamagedCopy(check.target);
    return result;
}

QString damagedFileNote(const StateLoadResult& result) {
    return QString::fromStdU16String(
        damagedFileNote(result.notAFile.toStdU16String(), result.damagedCopy.toStdU16String()));
}

}  // namespace lz
