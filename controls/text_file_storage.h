#pragma once
// Text files of editor lines on disk: reading only regular files, no further
// than the lines wanted, and saving atomically (a temporary file renamed over
// the target), so a failed save leaves the old file whole.
#include <QString>

#include <string>

#include "model/text_file.h"

namespace lz {

struct TextFileLoad {
    bool read = false;
    QString error;  // why the file could not be read
    TextFileLines content;
};

TextFileLoad loadTextFile(const QString& path);

// Empty when saved; otherwise why not.
QString saveTextFile(const QString& path, const std::string& bytes);

}  // namespace lz
