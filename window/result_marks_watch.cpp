#include "window/result_marks_watch.h"

#include "model/calculator_state.h"
#include "model/editor.h"

namespace lz {

ResultMarksWatch::ResultMarksWatch(CalculatorState& state, Editor& editor, QObject* parent)
    : QObject(parent),
      state_(state),
      editor_(editor),
      worker_([this] { QMetaObject::invokeMethod(this, &ResultMarksWatch::takeAnswer, Qt::QueuedConnection); }) {
    lookSoon_.setSingleShot(true);
    lookSoon_.setInterval(0);
    connect(&lookSoon_, &QTimer::timeout, this, &ResultMarksWatch::look);
}

// The worker goes first (it is the last member): no answer is posted after this.
ResultMarksWatch::~ResultMarksWatch() = default;

void ResultMarksWatch::pictureChanged() {
    if (!lookSoon_.isActive()) lookSoon_.start();
}

void ResultMarksWatch::setPreviewOn(bool on) {
    previewOn_ = on;
    lastRequest_.reset();
    if (!on) {
        ResultMarks marks = editor_.resultMarks();
        marks.previewLine = 0;
        editor_.setResultMarks(std::move(marks));
        emit marksChanged();
    }
    look();
}

// The copy is taken here, on the window's thread, while nothing else touches the record.
void ResultMarksWatch::look() {
    if (!state_.acceptsInput()) return;  // a line is being evaluated; its result redraws again
    MarksRequest request = marksRequestOf(state_.record, previewOn_, lastRequest_ ? &*lastRequest_ : nullptr);
    if (lastRequest_) {
        const bool sameSheet = request.lines == lastRequest_->lines && request.formulas == lastRequest_->formulas &&
                               request.settings == lastRequest_->settings;
        if (sameSheet && request.previewLine == lastRequest_->previewLine &&
            request.previewExpression == lastRequest_->previewExpression) {
            return;
        }
        // A check that a newer request cancelled is owed still.
        request.checkSheet = !sameSheet || sheetOwed_;
    }
    sheetOwed_ = request.checkSheet;
    lastRequest_ = request;
    worker_.submit(std::move(request));
}

void ResultMarksWatch::takeAnswer() {
    std::optional<MarksAnswer> answer = worker_.take();
    if (!answer) return;
    ResultMarks marks = editor_.resultMarks();
    if (answer->hasPreview) {
        marks.previewLine = answer->preview.empty() ? 0 : answer->previewLine;
        marks.previewFor = std::move(answer->previewFor);
        marks.preview = std::move(answer->preview);
    }
    if (answer->staleLines) {
        marks.staleLines = std::move(*answer->staleLines);
        sheetOwed_ = false;
    }
    if (marks == editor_.resultMarks()) return;
    editor_.setResultMarks(std::move(marks));
    emit marksChanged();
}

}  // namespace lz
