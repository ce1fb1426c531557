/*
 * A repeating QTimer calls look. Each look first collects the result of the previous background
 * save, then takes a fresh record and starts a std::async save only when that record differs from
 * the last one handed to a save. At most one save runs at a time, and the destructor blocks until
 * it ends.
 */
#include "controls/state_autosave.h"

#include <QTimer>

#include <chrono>
#include <cstdio>

namespace lz {

StateAutosave::StateAutosave(QString stateFile, RecordNow recordNow, int intervalMs, QObject* parent)
    : QObject(parent), stateFile_(std::move(stateFile)), recordNow_(std::move(recordNow)) {
    // If recordNow gives none here, lastSaved_ stays empty, and the first look that gets a record
    // saves it.
    lastSaved_ = recordNow_();
    timer_ = new QTimer(this);
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &StateAutosave::look);
    timer_->start();
}

StateAutosave::~StateAutosave() { wait(); }

void StateAutosave::wait() {
    if (running_.valid()) running_.wait();
}

void StateAutosave::look() {
    if (running_.valid()) {
        // A save that is still running makes this look return at once, so saves never overlap and
        // their order is kept.
        if (running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const StateSaveResult saved = running_.get();
        // Told once on standard error; a close tells the user.
        if (!saved.saved && !failureNoted_) {
            std::fprintf(stderr, "lzcalc: 自动保存状态文件“%s”失败：%s\n", stateFile_.toLocal8Bit().constData(),
                         saved.error.toLocal8Bit().constData());
        }
        failureNoted_ = !saved.saved;
        // With no baseline, the next record differs from none, so a failed save is retried even
        // when nothing has changed.
        if (!saved.saved) lastSaved_.reset();  // tried again at the next look
    }
    std::optional<StateRecord> now = recordNow_();
    if (!now || now == lastSaved_) return;
    lastSaved_ = now;
    // lastSaved_ took its copy before the move below. The thread works only on its own captured
    // path and record, never on members.
    running_ = std::async(std::launch::async,
                          [path = stateFile_, record = std::move(*now)] { return saveStateFile(path, record); });
}

}  // namespace lz
