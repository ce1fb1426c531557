// What the state file's guards cost. Saving as you go with a full record,
// 1000 lines of 500 characters: the look on the window's thread (a copy of
// the record and the comparison with the last one saved) and the save on its
// own thread (the file image written beside the state file and renamed over
// it). The lock a start takes before its window is made: a free one taken
// and given back.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "controls/kernel_lock.h"
#include "controls/state_storage.h"
#include "model/state_defaults.h"

namespace lz {
namespace {

StateRecord fullRecord() {
    StateRecord record = defaultStateRecord(19200, 14400);
    for (std::size_t n = 0; n < record.lines.size(); ++n) {
        std::u16string line = u"12345.678*9+" + std::u16string(480, u'0' + static_cast<char16_t>(n % 10));
        record.lines[n] = line.substr(0, 500);
    }
    return record;
}

// On the window's thread, every look while something changed.
void lookAtAFullRecord(benchmark::State& state) {
    const StateRecord live = fullRecord();
    StateRecord lastSaved = live;
    lastSaved.lines[999].back() = u'x';  // differs only at the very end: the longest comparison
    for (auto _ : state) {
        StateRecord copy = live;
        benchmark::DoNotOptimize(copy == lastSaved);
    }
}
BENCHMARK(lookAtAFullRecord)->Unit(benchmark::kMicrosecond);

// On the save's own thread.
void saveAFullRecord(benchmark::State& state) {
    const StateRecord record = fullRecord();
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("计算器.设"));
    for (auto _ : state) {
        if (!saveStateFile(path, record).saved) state.SkipWithError("not saved");
    }
}
BENCHMARK(saveAFullRecord)->Unit(benchmark::kMillisecond);

void takeAFreeLock(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("计算器.设.lock"));
    for (auto _ : state) {
        KernelLock lock(path);
        if (lock.tryTake() != LockAttempt::Taken) state.SkipWithError("not taken");
    }
}
BENCHMARK(takeAFreeLock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lz

BENCHMARK_MAIN();
