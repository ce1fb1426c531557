#pragma once
// Where the program keeps its state file and finds its sounds.
#include <QString>

namespace lz {

struct ProgramPaths {
    QString programFolder;  // ends with "/"; the state file lives here
    QString soundFolder;    // ends with "/"

    QString stateFile() const;
};

// From the executable's folder: the state file beside the executable when that
// folder is writable (a build tree, a portable copy), else in the user's data
// folder; the sounds in "声音" beside the executable, else in the installed
// share/lzcalc/声音.
ProgramPaths findProgramPaths(const QString& executableFolder);

}  // namespace lz
