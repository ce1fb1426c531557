#pragma once
// Where the calculators that work on one state file meet: the lock file
// beside the state file and the local server's socket. Both are derived from
// the state file's canonical place, so that a start through a link to the
// file or to its folder finds the same calculator, also before the file exists.
#include <QString>

namespace lz {

struct InstanceNames {
    QString lockFile;    // beside the state file, in its canonical folder
    QString serverName;  // a socket path in runtimeFolder, one per state file
};

// The state file's place with links to it and to its folder resolved; the
// file itself need not exist. Empty when its folder does not exist.
QString canonicalStateFile(const QString& stateFile);

// Empty names when the state file's folder does not exist.
InstanceNames instanceNamesFor(const QString& stateFile, const QString& runtimeFolder);

}  // namespace lz
