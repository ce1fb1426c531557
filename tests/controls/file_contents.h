#pragma once
// Reading a file whole in the tests, and the state record a state file holds.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <string_view>

#include "model/state_file.h"

namespace lz {

// Empty when the file cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record in a state file, as far as it can be decoded.
inline StateRecord readStateRecord(const QString& path) {
    StateRecord record;
    const QByteArray bytes = readAll(path);
    decodeStateRecord(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), record);
    return record;
}

}  // namespace lz
