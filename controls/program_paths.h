#pragma once
// Where the program keeps its state file and finds its sounds and translations.
#include <QString>

namespace lz {

struct ProgramPaths {
    QString programFolder;  // ends with "/"; the state file lives here
    QString soundFolder;    // ends with "/"
    QString translationFolder;  // ends with "/"; the program's own .qm files
    // The state file beside the executable when programFolder is elsewhere:
    // the lines a person kept there before the folder became read-only.
    QString earlierStateFile = {};

    QString stateFile() const;
};

// The user's data folder for the state file: $XDG_DATA_HOME/lzcalc/, by
// default ~/.local/share/lzcalc/ (ends with "/").
QString userDataFolder();

// From the executable's folder. An installed program (the executable in
// <prefix>/bin beside <prefix>/share/lzcalc) and a copy in a read-only folder
// keep the state file in the user's data folder; a build tree or a writable
// portable copy keeps it beside the executable. Sounds come from "声音" beside
// the executable, else from the installed share/lzcalc/声音; translations the
// same way from "translations".
ProgramPaths findProgramPaths(const QString& executableFolder);

// Before the first load from the data folder: when it holds no state file
// yet, copies the earlier one into it (a regular file only, one record's
// worth at most), so the program starts from the person's lines and saves to
// the data folder from then on. Returns true when a file was copied.
bool carryOverEarlierStateFile(const ProgramPaths& paths);

}  // namespace lz
