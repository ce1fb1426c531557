#pragma once
// The calculator window's progress for long powers: the engine's progress
// interface over the progress window, made at the first long power and kept
// for the next ones so that opening it costs little.
#include <functional>
#include <memory>

#include "engine/progress.h"

class QWidget;

namespace lz {

class CalculatorWindow;
class ProgressDialog;
class Services;

class DialogProgress final : public PowerProgress {
public:
    // The calculator window gets the keyboard back at the end of every run.
    DialogProgress(Services& services, QWidget& calculatorWindow);
    ~DialogProgress() override;
    DialogProgress(const DialogProgress&) = delete;
    DialogProgress& operator=(const DialogProgress&) = delete;

    void begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) override;
    bool step(int step) override;
    void close() override;

    // Ends a running power as a confirmed stop would; nothing when none runs.
    void stopRunningPower();
    // Null until the first long power.
    ProgressDialog* dialog() const { return dialog_.get(); }

private:
    Services& services_;
    QWidget& calculatorWindow_;
    std::unique_ptr<ProgressDialog> dialog_;
};

// Runs then once the window evaluates nothing: at once when it is idle;
// during an evaluation, after stopping its power as a confirmed stop would and
// letting the evaluation write its result. For a termination signal or a
// logout, so that the state is never saved with a line half-written.
void whenEvaluationEnds(CalculatorWindow& window, std::function<void()> then);

}  // namespace lz
