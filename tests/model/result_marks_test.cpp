// The preview and the out-of-date marks on the editor, 重算 as one undo
// step, and the worker that works the marks out.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "model/background_results.h"
#include "model/edit_commands.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

using namespace std::chrono_literals;

// Returns the first text op whose text is exactly `text`, or null if there is none. Tests use the
// null result to show that a mark is not drawn.
const DrawOp* opWithText(const Picture& picture, std::u16string_view text) {
    for (const auto& op : picture.ops) {
        if (op.kind == DrawOp::Kind::text && op.text == text) return &op;
    }
    return nullptr;
}

// Sets only the preview fields; staleLines stays empty. previewFor is the line text the preview
// belongs to.
ResultMarks previewMarks(int line, std::u16string text, std::u16string preview) {
    ResultMarks marks;
    marks.previewLine = line;
    marks.previewFor = std::move(text);
    marks.preview = std::move(preview);
    return marks;
}

TEST(ResultMarksOnTheEditor, ThePreviewIsDrawnDimmedAfterTheTextAndIsNoPartOfIt) {
    EditorFixture f;
    f.type(u"1+2");
    const Picture before = f.editor.picture();
    // previewFor is the line as stored after typing, with the full-width plus, as the text check
    // below confirms.
    f.editor.setResultMarks(previewMarks(1, u"1＋2", u"=3"));
    const DrawOp* preview = opWithText(f.editor.picture(), u"=3");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->colour, colours::preview);
    EXPECT_FALSE(preview->background);
    EXPECT_EQ(preview->left, 3 + 30);  // right after the three characters
    // Neither the caret, the scroll range, the text nor the hint's place changes.
    EXPECT_EQ(f.editor.picture().caret.x, before.caret.x);
    EXPECT_EQ(f.editor.picture().widestLine, before.widestLine);
    EXPECT_EQ(f.line(1), u"1＋2");
    EXPECT_EQ(resultMarksHint(f.editor.resultMarks(), f.record()), u"即时结果=3");

    // Whatever changes the line, the caret's place or the selection hides it at once.
    for (const auto& step : std::vector<std::function<void()>>{
             [&] { f.type(u"4"); },
             [&] { f.editor.keyDown(keyLeftArrow, false); },
             [&] { f.select(1, 1, 2, 1); f.editor.redraw(); },
         }) {
        // Each round brings back a visible preview. The marks are remade for the line's current
        // text, the caret goes just past the last character (columns count from 1), the selection
        // is cleared and the editor redraws. Only the step that follows can then hide it.
        f.editor.setResultMarks(previewMarks(1, f.line(1), u"=3"));
        f.caretAt(static_cast<int>(f.line(1).size()) + 1, 1);
        f.select(0, 0, 0, 0);
        f.editor.redraw();
        ASSERT_NE(opWithText(f.editor.picture(), u"=3"), nullptr);
        step();
        EXPECT_EQ(opWithText(f.editor.picture(), u"=3"), nullptr);
    }
}

TEST(ResultMarksOnTheEditor, ASelectionBeyondTheTextTakesNoneOfThePreview) {
    EditorFixture f;
    f.type(u"1+2");
    f.editor.setResultMarks(previewMarks(1, u"1＋2", u"=3"));
    // Columns 1 to 5 on a three-character line run past the text into the drawn preview, yet only
    // the text is selected.
    f.select(1, 1, 5, 1);  // beyond the text, as select all at the line's end
    EXPECT_EQ(f.editor.selectedText(), u"1＋2");
}

TEST(ResultMarksOnTheEditor, AStaleResultIsStruckThroughUntilItsLineChanges) {
    EditorFixture f;
    f.setLine(1, u"530.5=350.5");
    f.caretAt(1, 2);
    ResultMarks marks;
    marks.staleLines.emplace(1, u"530.5=350.5");
    f.editor.setResultMarks(marks);
    const DrawOp* result = opWithText(f.editor.picture(), u"350.5");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->strikeOut);
    EXPECT_EQ(result->colour, colours::staleResult);
    f.caretAt(1, 1);
    EXPECT_EQ(resultMarksHint(f.editor.resultMarks(), f.record()), u"结果已过期，按 F9 重算");
    // Typing at column 1 makes the line "1530.5=350.5". That no longer equals the stored stale
    // text, so the old mark no longer applies even though the marks were not reset.
    f.type(u"1");
    result = opWithText(f.editor.picture(), u"350.5");
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->strikeOut);  // the line is not the one found stale
}

TEST(Recalculate, IsOneUndoStepAndTakesNoneWhenNothingChanges) {
    EditorFixture f;
    f.type(u"1200\r350.5\r合计\r");
    f.setLine(2, u"530.5=350.5");
    f.caretAt(1, 4);
    // Cleared so that only the busy-on and busy-off pair from recalculate is checked.
    f.host.busyChanges.clear();
    EXPECT_EQ(f.editor.recalculate(), 2);
    EXPECT_EQ(f.line(2), u"530.5=530.5");
    EXPECT_EQ(f.line(3), u"合计=1730.5");
    EXPECT_EQ(f.host.busyChanges, (std::vector<bool>{true, false}));

    // A single undo brings back both lines, so the whole recalculation is one undo step.
    f.state.exchangeWithUndo();
    EXPECT_EQ(f.line(2), u"530.5=350.5");
    EXPECT_EQ(f.line(3), u"合计=1550.5");
    f.state.exchangeWithUndo();  // a second undo redoes
    EXPECT_EQ(f.line(3), u"合计=1730.5");

    // When nothing changes, recalculate returns 0 and leaves the undo copy alone, so undo still
    // goes back to before the earlier recalculation.
    const StateRecord undo = f.state.undoRecord;
    EXPECT_EQ(f.editor.recalculate(), 0);
    EXPECT_EQ(f.state.undoRecord.lines, undo.lines);
}

// Collects the worker's answers on this thread.
class AnswerWaiter {
public:
    // Builds the worker in place, replacing any earlier one. Its callback only counts answers
    // under the lock and wakes next(); the answer itself is fetched with take() on the test
    // thread.
    BackgroundResults& worker(std::chrono::milliseconds budget = 200ms, EnterResults::Evaluation evaluation = nullptr) {
        worker_.emplace([this] {
            { const std::lock_guard lock(mutex_); ++ready_; }
            cv_.notify_all();
        }, budget, evaluation);
        return *worker_;
    }
    // The next answer, waiting up to ten seconds.
    std::optional<MarksAnswer> next() {
        std::unique_lock lock(mutex_);
        // The predicate catches answers counted before the wait began. A timeout gives nullopt, so
        // a test fails instead of hanging.
        if (!cv_.wait_for(lock, 10s, [this] { return ready_ > 0; })) return std::nullopt;
        // Several notifications fold into one take().
        ready_ = 0;
        // Released before take() so the callback can count a new answer meanwhile.
        lock.unlock();
        return worker_->take();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int ready_ = 0;
    // Declared last, so it is destroyed first, before the mutex and condition variable its
    // callback uses.
    std::optional<BackgroundResults> worker_;
};

MarksRequest requestFor(std::vector<std::u16string> lines, int previewLine) {
    StateRecord record;
    for (std::size_t i = 0; i < lines.size(); ++i) record.lines[i] = lines[i];
    record.formulas = defaultFormulas();
    record.decimals = 24;
    record.caretLine = previewLine;
    record.caretColumn = static_cast<std::int32_t>(record.lines[static_cast<std::size_t>(previewLine - 1)].size()) + 1;
    return marksRequestOf(record, true);
}

TEST(BackgroundResults, AnswersThePreviewAndTheStaleLines) {
    AnswerWaiter waiter;
    BackgroundResults& worker = waiter.worker();
    const auto number = worker.submit(requestFor({u"1200=1200", u"530.5=350.5", u"合计=1550.5", u"3+5*2"}, 4));
    MarksAnswer answer;
    // Answers may come in several parts; the loop waits for the one carrying stale lines, checking
    // that each part carries this request's number.
    while (!answer.staleLines) {
        auto next = waiter.next();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->request, number);
        if (next->hasPreview) {
            EXPECT_EQ(next->previewLine, 4);
            EXPECT_EQ(next->previewFor, u"3+5*2");
            EXPECT_EQ(next->preview, u"=13");
        }
        if (next->staleLines) answer = *next;
    }
    EXPECT_EQ(*answer.staleLines, (std::map<int, std::u16string>{{2, u"530.5=350.5"}, {3, u"合计=1550.5"}}));
}

// Atomic because the evaluation runs on the worker while the test thread polls it.
std::atomic<int> endlessStarted = 0;
std::u16string endlessUnlessStopped(std::u16string_view expression, PowerProgress& progress) {
    // Any other expression gives 7, so a preview of "=7" shows that this evaluation was used.
    if (expression != u"endless") return u"7";
    ++endlessStarted;
    while (!progress.step(1)) std::this_thread::yield();
    return u"错误：用户终止";
}

TEST(BackgroundResults, ANewerRequestCancelsAnEvaluationThatOnlyEndsWhenCancelled) {
    endlessStarted = 0;
    AnswerWaiter waiter;
    // With a one-hour budget, only cancellation can end the endless evaluation.
    BackgroundResults& worker = waiter.worker(std::chrono::hours(1), endlessUnlessStopped);
    worker.submit(requestFor({u"endless"}, 1));
    while (endlessStarted == 0) std::this_thread::yield();
    // Submitted only once the endless one is running, so it has to cancel work already in
    // progress.
    const auto newer = worker.submit(requestFor({u"1+1"}, 1));
    const auto answer = waiter.next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->request, newer);  // nothing came of the cancelled one
    EXPECT_EQ(answer->preview, u"=7");
}

TEST(BackgroundResults, EndsWhileAnEvaluationRuns) {
    endlessStarted = 0;
    AnswerWaiter waiter;
    BackgroundResults& worker = waiter.worker(std::chrono::hours(1), endlessUnlessStopped);
    worker.submit(requestFor({u"endless"}, 1));
    while (endlessStarted == 0) std::this_thread::yield();
    // The waiter's destructor ends the worker: it must not hang.
}

TEST(BackgroundResults, GivesUpALongEvaluationAndSaysSo) {
    AnswerWaiter waiter;
    // With a 20 ms budget the worker gives up on the endless evaluation and reports "=…" as the
    // preview.
    BackgroundResults& worker = waiter.worker(20ms, endlessUnlessStopped);
    worker.submit(requestFor({u"endless"}, 1));
    const auto answer = waiter.next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->preview, u"=…");
}

}  // namespace
}  // namespace lz::testing
