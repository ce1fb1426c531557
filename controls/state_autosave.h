#pragma once
// Saving as you go: a short time after the record last changed, a copy of it
// is written to the state file on a thread of its own, atomically as every
// save. The copy is taken on the window's thread, only when the window says
// the record is whole (no line is being evaluated), so no half-changed record
// is ever written. Any other save of the state file waits for a running one
// first, so an older record never lands over a newer one.
#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <optional>

#include "controls/state_storage.h"
#include "model/state_record.h"

class QTimer;

namespace lz {

class StateAutosave : public QObject {
    Q_OBJECT
public:
    // The record to save as it stands now, or none when it may not be saved now.
    using RecordNow = std::function<std::optional<StateRecord>()>;

    // Looks every intervalMs whether the record differs from the one last
    // saved. The record as it stands now counts as saved.
    StateAutosave(QString stateFile, RecordNow recordNow, int intervalMs, QObject* parent = nullptr);
    ~StateAutosave() override;

    // Waits for a save that is running.
    void wait();

private:
    void look();

    QString stateFile_;
    RecordNow recordNow_;
    QTimer* timer_ = nullptr;
    std::optional<StateRecord> lastSaved_;
    std::future<StateSaveResult> running_;
    bool failureNoted_ = false;
};

}  // namespace lz
