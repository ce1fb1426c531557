#pragma once
// Reading and writing the state file on disk. Saving is atomic: the image
// goes to a temporary file beside it, is flushed, then renamed over it. Only
// a regular file is read or replaced; a link to one is followed and stays a
// link.
#include <QString>

#include "model/state_record.h"

namespace lz {

struct StateSaveResult {
    bool saved = false;
    bool textCut = false;  // a text too long for the file was cut
    QString error;         // why the save failed
};

// Fails, writing nothing, when the path names a folder, FIFO, socket or
// device, directly or through a link.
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
    QString notAFile;         // for a path that is no regular file: what it is
};

// The name the first damaged state file is kept under; later ones take the
// next free name of ".1", ".2", … after it.
QString damagedCopyPath(const QString& path);

// Reads the state file into record. A missing file is first written with
// the defaults. From a damaged file, the fields read whole before the damage
// are kept and the rest come from the defaults, and a copy is kept under a
// name no earlier copy holds. A folder, FIFO, socket or device in the file's
// place is left untouched and the defaults are used.
StateLoadResult loadStateFile(const QString& path, const StateRecord& defaults,
                              StateRecord& record);

// One sentence for the user on what became of a damaged file.
QString damagedFileNote(const StateLoadResult& result);

}  // namespace lz
