/*
 * Puts the engine's power progress on a progress dialog that begin creates once and then reuses,
 * and lets the window run an action only once an evaluation has ended. Until the first begin, step
 * reports false and close and stopRunningPower do nothing.
 */
#include "window/power_progress_qt.h"

#include <QString>
#include <QTimer>

#include "dialogs/progress_dialog.h"
#include "window/calculator_window.h"

namespace lz {
namespace {

// How often the wait timer checks whether the window accepts input again.
constexpr int kIdleCheckMs = 20;

bool evaluating(CalculatorWindow& window) { return !window.state().acceptsInput(); }

}  // namespace

DialogProgress::DialogProgress(Services& services, QWidget& calculatorWindow)
    : services_(services), calculatorWindow_(calculatorWindow) {}

DialogProgress::~DialogProgress() = default;

void DialogProgress::begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) {
    if (!dialog_) {
        dialog_ = std::make_unique<ProgressDialog>(services_);
        dialog_->setKeyboardWindow(&calculatorWindow_);
    }
    dialog_->begin(QString::fromStdU16String(std::u16string(caption)), minimum, maximum, allowStop);
    dialog_->showWithoutWaiting();
}

bool DialogProgress::step(int step) { return dialog_ && dialog_->step(step); }

void DialogProgress::close() {
    if (dialog_) dialog_->closeDialog();
}

void DialogProgress::stopRunningPower() {
    if (dialog_) dialog_->forceStop();
}

void whenEvaluationEnds(CalculatorWindow& window, std::function<void()> then) {
    if (!evaluating(window)) {
        then();
        return;
    }
    // then is not run here, even if the stop takes effect at once; the timer's first tick checks
    // again.
    window.powerProgress().stopRunningPower();
    // Reports run timers too; this one waits until the evaluation has returned.
    auto* wait = new QTimer(&window);
    QObject::connect(wait, &QTimer::timeout, &window, [wait, &window, then = std::move(then)] {
        if (evaluating(window)) return;
        // The timer is stopped before then runs and deleted later, because this lambda runs inside
        // the timer's own timeout.
        wait->stop();
        wait->deleteLater();
        then();
    });
    wait->start(kIdleCheckMs);
}

}  // namespace lz
