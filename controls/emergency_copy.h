#pragma once
// Where the record goes when the state file cannot be written and nobody can
// be asked (a termination signal, a logout): an emergency copy in the user's
// state folder, named with the date and time, in the state file's format.
// The next start on the same state file tells the user once where it is.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "model/state_record.h"

namespace lz {

// $XDG_STATE_HOME/lzcalc, or ~/.local/state/lzcalc without it.
QString emergencyCopyFolder();

struct EmergencyCopy {
    QString path;   // empty when none could be written
    QString error;  // why not
};

// Writes record to a new file in folder and notes it for the next start.
EmergencyCopy writeEmergencyCopy(const QString& folder, const QString& stateFile, const StateRecord& record,
                                 const QDateTime& now);

// The emergency copies of stateFile not told yet; each is told only once.
QStringList takeEmergencyCopyNotices(const QString& folder, const QString& stateFile);

}  // namespace lz
