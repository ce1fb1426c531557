#pragma once
// The file operations behind the state file: what a path names, reading a
// regular file without ever blocking, and keeping a damaged file's bytes
// under a name that is not taken yet.
#include <QString>

#include <functional>
#include <string>

namespace lz {

enum class PathKind {
    Missing,  // nothing there, or a link to nothing: a new file may be made
    Regular,  // a regular file, or a link to one
    Other,    // a folder, FIFO, socket or device, or a link to one
};

struct PathCheck {
    PathKind kind = PathKind::Missing;
    QString target;       // the file to read and replace: the path with its links followed
    QString description;  // for Other: what it is, in a few words for the user
};

PathCheck checkStatePath(const QString& path);

struct ReadResult {
    bool opened = false;
    bool whole = false;   // the file ended within what was read
    QString notRegular;   // what the path turned out to be once open, when no regular file
    std::string bytes;
    QString error;
};

// Reads a regular file from its start, in growing pieces, until enough(bytes)
// says the bytes read suffice or the file ends, never more than maxBytes.
// Opening never blocks, and anything that turns out not to be a regular file
// once open is not read.
ReadResult readRegularFile(const QString& path, std::size_t maxBytes,
                           const std::function<bool(const std::string&)>& enough);

// The first of path + ".损坏", ".损坏.1", ".损坏.2", … that does not exist.
QString freeDamagedCopyPath(const QString& path);

// Writes bytes to a new file at the first free damaged-copy name of path;
// never replaces an existing file. Returns the name, or empty on failure.
QString writeDamagedCopy(const QString& path, const std::string& bytes);

// Moves the file at path to the first free damaged-copy name beside it,
// never replacing an existing file. Returns the name, or empty on failure.
QString moveToDamagedCopy(const QString& path);

}  // namespace lz
