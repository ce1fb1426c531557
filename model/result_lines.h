#pragma once
// Result lines: lines whose text after the first "=" is something Enter
// writes. What Enter would write on such a line now, whether the line still
// shows it, and the text a line shows before Enter while it is typed.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/folding.h"
#include "engine/formulas.h"
#include "engine/progress.h"
#include "model/result_format.h"
#include "model/state_record.h"

namespace lz {

// Shown after "=" for an evaluation that was given up as too long.
inline constexpr std::u16string_view kGivenUpResult = u"…";

// Whether text reads as something Enter writes after "=": a number as
// results are shown (plain, grouped by three with "," or by four with "'"),
// an error text, an amount or a bill date in capitals, a date as Dad writes it.
bool looksLikeResult(std::u16string_view text);

// Whether the expression calls a function whose value is text rather than a
// number (the bases, the 24-point solver).
bool callsTextFunction(std::u16string_view expression);

// The index of the first "=" of a result line: an expression before it and
// something Enter writes after it. Nothing for any other line.
std::optional<std::size_t> resultEquals(std::u16string_view line);

// Progress for evaluations that run where nobody watches: it passes a long
// power's reports on to inner and stops the run when inner does, when the
// cancel flag is set, or when the run has taken longer than its budget.
class StoppableRun : public PowerProgress {
public:
    using Clock = std::chrono::steady_clock;
    StoppableRun(PowerProgress& inner, Clock::duration budget, const std::atomic<bool>* cancel = nullptr)
        : inner_(inner), budget_(budget), cancel_(cancel) {}

    // Starts the clock for the next evaluation.
    void restart();
    bool cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }
    // Why the last evaluation stopped, if it did.
    enum class Stop { none, cancelled, givenUp, byUser };
    Stop stop() const { return stop_; }
    bool stopped() const { return stop_ != Stop::none; }

    void begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) override;
    bool step(int step) override;
    void close() override;

private:
    PowerProgress& inner_;
    Clock::duration budget_;
    const std::atomic<bool>* cancel_;
    Clock::time_point start_ = Clock::now();
    Stop stop_ = Stop::none;
    bool begun_ = false;
};

// Evaluates expressions as Enter does, with one formula store and one set of
// result settings, and remembers the values by expression: a sheet checked
// again after one edit evaluates only the edited line. What it remembers is
// forgotten all at once when it grows beyond a few megabytes.
class EnterResults {
public:
    // Evaluates an expression in place of the engine (for tests).
    using Evaluation = std::u16string (*)(std::u16string_view expression, PowerProgress& progress);
    EnterResults(const FormulaStore& formulas, const ResultSettings& settings, Evaluation evaluation = nullptr);

    // Whether these results were made for the formulas.
    bool madeFor(const FormulaStore& formulas) const { return formulas == formulas_; }
    // Results are shown with these settings from now on; the values stay known.
    void useSettings(const ResultSettings& settings) { settings_ = settings; }

    // What Enter after the trimmed expression writes after "=" on its line
    // (the first line of a result of several), linesAbove being the lines
    // above it for 合计. Nothing when the run stopped; a run given up on its
    // budget is remembered as given up (kGivenUpResult).
    std::optional<std::u16string> shownResult(std::u16string_view expression,
                                              std::span<const std::u16string> linesAbove, StoppableRun& run);

private:
    std::optional<std::u16string> value(std::u16string_view expression, StoppableRun& run);

    FormulaStore formulas_;
    ResultSettings settings_;
    std::optional<NameList> names_;
    Evaluation evaluation_;
    std::unordered_map<std::u16string, std::u16string> values_;
    std::size_t valueCharacters_ = 0;  // kept in values_, keys included
};

// Rewrites every stale result line top to bottom with what Enter writes now,
// so that a 合计 line sees the new values above it: a result line is stale
// when that differs from what it shows. A line whose new result is no result
// stays as it is, and stale. The solution lines that a 24-point answer
// announces are skipped; a line whose evaluation is given up counts as
// current. A stopped run (cancelled, or stopped by the user) ends the pass.
struct SheetPass {
    std::vector<int> stale;    // indexes from 0
    std::vector<int> changed;  // the stale lines rewritten
    bool complete = false;     // no run was stopped on the way
};
SheetPass recalculateLines(std::span<std::u16string> lines, EnterResults& results, StoppableRun& run);

// The indexes of the stale result lines; nothing when the run was stopped.
std::optional<std::vector<int>> staleResultLines(std::span<const std::u16string> lines, EnterResults& results,
                                                 StoppableRun& run);

// The trimmed text a line shows its result for before Enter: the caret's
// line while the caret stands at or beyond the end of its text, that text
// holds no "=", nothing is selected and Enter would not open the parameter
// dialog. Nothing otherwise, also for an empty line.
std::optional<std::u16string> previewExpression(const StateRecord& record);

// What such a line shows after its text: "=" and what Enter would write
// there, "=…" when the evaluation was given up; nothing for an error text,
// a text left over by the evaluator, or a run that was cancelled.
std::optional<std::u16string> previewOf(std::u16string_view expression, std::span<const std::u16string> linesAbove,
                                        EnterResults& results, StoppableRun& run);

}  // namespace lz
