/*
 * Runs one worker thread that takes the newest request, works out the preview result and, when
 * asked, the sheet's stale lines, and publishes answers that the window collects with take. submit
 * and the worker share waiting_, latest_, answer_ and quit_ under mutex_; cancel_ is atomic so
 * that running evaluations can read it without the lock. Each request gets a number, and publish
 * drops any answer whose number is no longer the latest.
 */
#include "model/background_results.h"

#include <algorithm>
#include <span>
#include <utility>

#include "model/line_text.h"

namespace lz {

bool sameText(const StateRecord& record, const std::vector<std::u16string>& lines) {
    const auto last = static_cast<std::size_t>(lastLineWithText(record));
    // The counts are compared first, so std::equal reads only as many record lines as lines holds.
    return last == lines.size() && std::equal(lines.begin(), lines.end(), record.lines.begin());
}

MarksRequest marksRequestOf(const StateRecord& record, bool preview, const MarksRequest* before) {
    MarksRequest request;
    if (before != nullptr && before->lines && sameText(record, *before->lines)) {
        // Shares the earlier vector through the pointer instead of copying the text.
        request.lines = before->lines;
    } else {
        const int last = lastLineWithText(record);
        request.lines = std::make_shared<const std::vector<std::u16string>>(record.lines.begin(),
                                                                            record.lines.begin() + last);
    }
    request.formulas = record.formulas;
    request.settings = resultSettingsOf(record);
    if (preview) {
        if (auto expression = previewExpression(record)) {
            request.previewLine = record.caretLine;
            request.previewExpression = std::move(*expression);
        }
    }
    return request;
}

BackgroundResults::BackgroundResults(std::function<void()> ready, std::chrono::milliseconds budget,
                                     EnterResults::Evaluation evaluation)
    : ready_(std::move(ready)), budget_(budget), evaluation_(evaluation), thread_([this] { run(); }) {}

BackgroundResults::~BackgroundResults() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        // Setting cancel_ as well stops an evaluation that is running now, so join does not wait
        // for its budget to run out.
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t BackgroundResults::submit(MarksRequest request) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(request);
        // The number is raised under the same lock that stores the request, so the worker always
        // pairs a request with its own number.
        number = ++latest_;
        cancel_ = true;
    }
    wake_.notify_one();
    return number;
}

std::optional<MarksAnswer> BackgroundResults::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answer_, std::nullopt);
}

void BackgroundResults::run() {
    while (true) {
        MarksRequest request;
        std::uint64_t number = 0;
        {
            std::unique_lock lock(mutex_);
            // quit_ is checked before any waiting request, so a request still pending at shutdown
            // is dropped.
            wake_.wait(lock, [this] { return quit_ || waiting_.has_value(); });
            if (quit_) return;
            request = std::move(*waiting_);
            waiting_.reset();
            number = latest_;
            // cancel_ is cleared under the lock; a submit after this point sets it again and
            // cancels this work.
            cancel_ = false;
        }
        work(request, number);
    }
}

void BackgroundResults::work(MarksRequest& request, std::uint64_t number) {
    const std::vector<std::u16string>& lines = *request.lines;
    // EnterResults is rebuilt only when the formulas differ; otherwise it is kept and only its
    // settings are refreshed.
    if (!results_ || !results_->madeFor(request.formulas)) {
        results_.emplace(request.formulas, request.settings, evaluation_);
    }
    results_->useSettings(request.settings);
    StoppableRun run(nullProgress(), budget_, &cancel_);
    // Both runs watch the same cancel_; the sheet gets ten times the preview's budget.
    StoppableRun sheetRun(nullProgress(), budget_ * 10, &cancel_);

    MarksAnswer answer;
    answer.request = number;
    answer.hasPreview = true;
    answer.previewLine = request.previewLine;
    if (request.previewLine > 0) {
        const std::span<const std::u16string> above(
            lines.data(), std::min(lines.size(), static_cast<std::size_t>(request.previewLine - 1)));
        const auto preview = previewOf(request.previewExpression, above, *results_, run);
        // A cancelled preview publishes nothing; the newer request will answer.
        if (run.cancelled()) return;
        const auto index = static_cast<std::size_t>(request.previewLine - 1);
        if (index < lines.size()) answer.previewFor = lines[index];
        if (preview) answer.preview = *preview;
    }
    if (!request.checkSheet) {
        publish(std::move(answer));
        return;
    }
    publish(answer);  // the preview need not wait for the sheet
    const auto stale = staleResultLines(lines, *results_, sheetRun);
    if (!stale) return;
    MarksAnswer sheet;
    sheet.request = number;
    sheet.staleLines.emplace();
    for (const int index : *stale) {
        // Stale indexes count from 0, while the keys are line numbers counting from 1, each paired
        // with the text it had when checked.
        sheet.staleLines->emplace(index + 1, lines[static_cast<std::size_t>(index)]);
    }
    publish(std::move(sheet));
}

void BackgroundResults::publish(MarksAnswer answer) {
    {
        const std::lock_guard lock(mutex_);
        if (answer.request != latest_) return;  // replaced meanwhile
        if (answer_ && answer_->request == answer.request) {
            // The window has not taken the preview yet: one answer holds both.
            if (answer.staleLines) answer_->staleLines = std::move(answer.staleLines);
        } else {
            answer_ = std::move(answer);
        }
    }
    // ready_ runs outside the lock, so a callback that calls take does not deadlock on mutex_.
    if (ready_) ready_();
}

}  // namespace lz
