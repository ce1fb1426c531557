#pragma once
// The progress window of a long run: how far it has got, the time used,
// the estimated total and remaining time, and a "取消" button that stops the
// run after a question. The run calls step with every step; that call is the
// one place where pending window events run inside the computation, so the
// clock ticks and the button works while the run goes on.
//
// The window has no parent, so that the disabled calculator window does not
// disable its button, and is application-modal, so that nothing else of the
// program takes input while a run reports to it. When a run ends the keyboard
// goes back to the window that had it (or the one given), unless the user
// went to another program meanwhile.
#include <QPointer>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "model/progress_display.h"

class QLabel;
class QWindow;

namespace lz {

class FlatButton;
class Services;
class Timer;

class ProgressDialog : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // now tells the time that paces the reports' event runs.
    explicit ProgressDialog(Services& services, Clock now = std::chrono::steady_clock::now);
    ~ProgressDialog() override;

    // begin: opens the window afresh when it is closed, then sets the caption
    // and the range. A false allowStop disables "取消".
    void begin(const QString& caption, int minimum, int maximum, bool allowStop);
    // Shows the window without waiting.
    void showWithoutWaiting();
    // step: reports a step; true once a stop has been confirmed, which closes
    // the window. Runs pending events at the first report and then at most
    // every pumpInterval.
    bool step(int value);
    // Closes the window; closing a window that is not open does nothing.
    void closeDialog();
    // A stop from outside the window (the program is told to end): the next
    // step stops as after a confirmed question; an open question is dismissed.
    void forceStop();

    // The window that gets the activation back at the end of every run;
    // without one, the window that was active when the run began.
    void setKeyboardWindow(QWidget* window) { keyboardWindow_ = window; }

    bool isOpen() const { return open_; }
    const ProgressDisplay& display() const { return display_; }
    FlatButton* stopButton() const { return stopButton_; }
    QWidget* progressBar() const { return progressBar_; }
    QLabel* minimumLabel() const { return minimumLabel_; }
    QLabel* valueLabel() const { return valueLabel_; }
    QLabel* maximumLabel() const { return maximumLabel_; }
    // 0 the percentage, 1 the time used, 2 the estimated total, 3 the time left.
    QLabel* timeLabel(int index) const { return timeLabels_.at(static_cast<std::size_t>(index)); }
    bool clockRunning() const;

    static constexpr std::chrono::milliseconds pumpInterval{20};

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askToStop();
    void tick();
    void pump();
    void showAll();
    void showClock();
    void pointerShape();
    void restorePointer();
    void focusWindowChanged(QWindow* focus);
    void giveKeyboardBack();

    Services& services_;
    Clock now_;
    ProgressDisplay display_;
    QLabel* minimumLabel_;
    QLabel* valueLabel_;
    QLabel* maximumLabel_;
    QLabel* barTrack_;
    QWidget* progressBar_;
    std::array<QLabel*, 4> timeLabels_{};
    FlatButton* stopButton_;
    std::unique_ptr<Timer> clock_;
    bool open_ = false;
    bool shownInThisOpening_ = false;
    bool pumpedInThisOpening_ = false;
    bool questionOpen_ = false;
    bool pointerPushed_ = false;
    Qt::CursorShape busyShape_ = Qt::WaitCursor;
    std::chrono::steady_clock::time_point lastPump_;
    QPointer<QWidget> keyboardWindow_;
    // The window that gets the keyboard back when the run ends.
    QPointer<QWidget> returnTo_;
    // During the run the activation left a window that stays on screen: the
    // user went to another program, and the end of the run leaves them there.
    bool activationLeft_ = false;
    QPointer<QWindow> lastFocus_;
};

}  // namespace lz
