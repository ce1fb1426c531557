#pragma once
// Small file helpers for the state file tests; reading is in file_contents.h.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "file_contents.h"
#include "model/state_file.h"

namespace lz {

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray imageOf(const StateRecord& record) {
    const std::string bytes = encodeStateRecord(record).bytes;
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace lz
