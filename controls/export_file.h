#pragma once
// Writing an exported file (a PDF, a table) where the user chose.
#include <QByteArray>
#include <QString>

namespace lz {

// Empty when written; otherwise why not. A regular file (or a new one) is
// replaced atomically, as text files are saved; a character device such as
// /dev/null or /dev/full is written directly; anything else is refused.
QString writeExportFile(const QString& path, const QByteArray& bytes);

}  // namespace lz
