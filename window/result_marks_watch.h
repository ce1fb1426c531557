#pragma once
// Keeps the editor's result marks up to date: after every change of the
// picture it hands a copy of the sheet to the background worker (when the
// text, caret, settings or formulas changed), and puts the worker's answers
// on the editor and the hint line. Typing never waits for it.
#include <QObject>
#include <QTimer>

#include <optional>

#include "model/background_results.h"

namespace lz {

class CalculatorState;
class Editor;

class ResultMarksWatch : public QObject {
    Q_OBJECT
public:
    ResultMarksWatch(CalculatorState& state, Editor& editor, QObject* parent = nullptr);
    ~ResultMarksWatch() override;

    // The editor's picture changed: look again once the event is handled.
    void pictureChanged();

    // 即时结果: whether the line being typed shows its result.
    bool previewOn() const { return previewOn_; }
    void setPreviewOn(bool on);

signals:
    // The marks on the editor changed: the hint line may say something else.
    void marksChanged();

private:
    void look();
    void takeAnswer();

    CalculatorState& state_;
    Editor& editor_;
    bool previewOn_ = true;
    bool sheetOwed_ = false;
    QTimer lookSoon_;
    std::optional<MarksRequest> lastRequest_;
    BackgroundResults worker_;
};

}  // namespace lz
