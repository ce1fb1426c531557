#pragma once
// Works out the result marks off the window's thread: the result the line
// being typed would get, then the sheet's out-of-date results. One worker
// thread; a newer request cancels the one that runs (through the progress
// reports of a long power, and between lines) and replaces any that waits,
// so that requests never pile up. The worker sees only the copies it is
// given, never the live record.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/formulas.h"
#include "model/result_format.h"
#include "model/result_lines.h"
#include "model/result_marks.h"
#include "model/state_record.h"

namespace lz {

// What the worker needs, copied on the window's thread.
struct MarksRequest {
    // Line 1 on, up to the last that holds text; shared with the request
    // before when the text has not changed since.
    std::shared_ptr<const std::vector<std::u16string>> lines;
    FormulaStore formulas;
    ResultSettings settings;
    int previewLine = 0;                // 0: no preview wanted
    std::u16string previewExpression;   // the trimmed text before the caret
    bool checkSheet = true;             // false: the text, settings and formulas are as before
};

// The request copied from the record. With preview false no preview is
// asked. The lines of the request before are taken over when they still
// hold the record's text, so that a look that finds nothing changed costs
// a comparison and no copy.
MarksRequest marksRequestOf(const StateRecord& record, bool preview, const MarksRequest* before = nullptr);

// Whether the record's text is the lines.
bool sameText(const StateRecord& record, const std::vector<std::u16string>& lines);

struct MarksAnswer {
    std::uint64_t request = 0;
    bool hasPreview = false;
    int previewLine = 0;
    std::u16string previewFor;  // the text of the preview line
    std::u16string preview;     // empty for none
    std::optional<std::map<int, std::u16string>> staleLines;  // when the sheet was checked
};

class BackgroundResults {
public:
    // ready runs on the worker thread whenever an answer waits to be taken.
    // budget: how long the preview's evaluation may run before it is given
    // up; a line of the sheet may take ten times as long.
    explicit BackgroundResults(std::function<void()> ready,
                               std::chrono::milliseconds budget = std::chrono::milliseconds(50),
                               EnterResults::Evaluation evaluation = nullptr);
    ~BackgroundResults();
    BackgroundResults(const BackgroundResults&) = delete;
    BackgroundResults& operator=(const BackgroundResults&) = delete;

    // Replaces any waiting request and cancels the running one. Returns its number.
    std::uint64_t submit(MarksRequest request);
    // The answer that waits, if any; answers to requests replaced since are dropped.
    std::optional<MarksAnswer> take();

private:
    void run();
    void work(MarksRequest& request, std::uint64_t number);
    void publish(MarksAnswer answer);

    std::function<void()> ready_;
    std::chrono::milliseconds budget_;
    EnterResults::Evaluation evaluation_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<MarksRequest> waiting_;
    std::optional<MarksAnswer> answer_;
    std::uint64_t latest_ = 0;
    bool quit_ = false;
    std::atomic<bool> cancel_ = false;
    std::optional<EnterResults> results_;  // the worker's own
    std::thread thread_;
};

}  // namespace lz
