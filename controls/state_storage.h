#pragma once
// Reading and writing the state file on disk. Saving is atomic: the image
// goes to a temporary file beside it, is flushed, then renamed over it.
#include <QString>

#include "model/state_record.h"

namespace lz {

struct StateSaveResult {
    bool saved = false;
    bool textCut = false;  // a text too long for the file was cut
    QString error;         // why the save failed
};

StateSaveResult saveStateFile(const QString& path, const StateRecord& record);

enum class StateLoadStatus {
    Read,     // the file held a whole record
    Created,  // there was no file: the defaults were written and read back
    Damaged,  // the file could not be read whole; a copy of it was kept aside
};

struct StateLoadResult {
    StateLoadStatus status = StateLoadStatus::Read;
    StateSaveResult created;  // the save of the defaults, for a new file
    QString damagedCopy;      // where a damaged file was kept, empty when that failed
};

// The name a damaged state file is kept under.
QString damagedCopyPath(const QString& path);

// Reads the state file into record. A missing file is first written with
// the defaults. From a damaged file, the fields read whole before the damage
// are kept and the rest come from the defaults.
StateLoadResult loadStateFile(const QString& path, const StateRecord& defaults,
                              StateRecord& record);

}  // namespace lz
