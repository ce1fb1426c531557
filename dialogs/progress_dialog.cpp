/*
 * Shows the progress of a long run. begin opens a run or changes its title and range; each step
 * records a value, pumps events at most once per pumpInterval, and closes the window when the
 * display reports completion or a requested stop. A one-second clock only repaints the time
 * labels. The window never takes the keyboard: it remembers which window had it and gives it back
 * on close, unless activation moved to another program in the meantime. While events are pumped it
 * pushes its own override cursor, the arrow over itself and the busy shape elsewhere, and pops it
 * on close or destruction.
 */
#include "dialogs/progress_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "controls/flat_button.h"
#include "controls/qt_text.h"
#include "controls/services.h"
#include "controls/twips.h"
#include "model/accessible_texts.h"

namespace lz {
namespace {

const QString kStopButtonCaption = QStringLiteral("取消");
const QString kStopQuestion = QStringLiteral("本次操作还没有完成，你真的要强行终止本次操作吗？");
const QString kStopQuestionTitle = QStringLiteral("强行终止本次操作");

// The clock repaints the used, total and remaining times once a second.
constexpr int kClockMs = 1000;
// The bar starts this far inside the track.
constexpr int kBarLeftTwips = 125, kBarTopTwips = 440, kBarHeightTwips = 190, kBarOpeningWidthTwips = 90;

}  // namespace

ProgressDialog::ProgressDialog(Services& services, Clock now)
    : QWidget(nullptr), services_(services), now_(std::move(now)) {
    setObjectName(QStringLiteral("Jdzs"));
    // With CustomizeWindowHint the title bar shows only what is listed, so it has no close or
    // minimise button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // While it is shown, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    // Hiding it never ends the program, even when it is the last visible window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // It takes no keys: the window manager leaves the keyboard where it is when
    // the window maps.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twipsToPixels(4005), twipsToPixels(1635));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);

    auto label = [this](const char* name, Qt::Alignment alignment, QRect place) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(alignment | Qt::AlignVCenter);
        l->setGeometry(place);
        return l;
    };
    minimumLabel_ = label("Minmin", Qt::AlignLeft, twipsRect(90, 135, 1140, 195));
    valueLabel_ = label("Valval", Qt::AlignHCenter, twipsRect(1170, 135, 1545, 195));
    maximumLabel_ = label("Maxmax", Qt::AlignRight, twipsRect(2655, 135, 1275, 195));
    // The three numbers alone do not say which is which.
    minimumLabel_->setAccessibleDescription(toQString(accessible_texts::kProgressMinimumDescription));
    valueLabel_->setAccessibleDescription(toQString(accessible_texts::kProgressValueDescription));
    maximumLabel_->setAccessibleDescription(toQString(accessible_texts::kProgressMaximumDescription));
    // The track is a framed label filled with the HighlightedText colour; the bar widget is drawn
    // over it in the Highlight colour.
    barTrack_ = label("Label1", Qt::AlignLeft, twipsRect(90, 405, 3840, 240));
    barTrack_->setFrameShape(QFrame::Box);
    barTrack_->setLineWidth(1);
    barTrack_->setAutoFillBackground(true);
    QPalette track = barTrack_->palette();
    track.setColor(QPalette::Window, palette().color(QPalette::HighlightedText));
    barTrack_->setPalette(track);

    progressBar_ = new QWidget(this);
    progressBar_->setObjectName(QStringLiteral("Command2"));
    progressBar_->setEnabled(false);
    progressBar_->setAutoFillBackground(true);
    QPalette bar = progressBar_->palette();
    // The Disabled group is set as well, because the bar is a disabled widget and would otherwise
    // be painted in the disabled colour.
    bar.setColor(QPalette::Disabled, QPalette::Window, palette().color(QPalette::Highlight));
    bar.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    progressBar_->setPalette(bar);
    // Each run starts with this narrow opening width; the bar follows the display only after the
    // first pump (see showAll).
    progressBar_->setGeometry(twipsRect(kBarLeftTwips, kBarTopTwips, kBarOpeningWidthTwips, kBarHeightTwips));

    timeLabels_[0] = label("Label3_0", Qt::AlignLeft, twipsRect(90, 720, 1500, 195));
    timeLabels_[1] = label("Label3_1", Qt::AlignLeft, twipsRect(2205, 720, 1815, 195));
    timeLabels_[2] = label("Label3_2", Qt::AlignLeft, twipsRect(90, 990, 2715, 195));
    timeLabels_[3] = label("Label3_3", Qt::AlignLeft, twipsRect(2205, 990, 1815, 195));

    stopButton_ = new FlatButton(kStopButtonCaption, this, &services_);
    stopButton_->setObjectName(QStringLiteral("Command1"));
    stopButton_->setGeometry(twipsRect(780, 1260, 2325, 315));
    connect(stopButton_, &FlatButton::clicked, this, &ProgressDialog::askToStop);

    // Not started here: showEvent starts it at the first showing of each run, so time counts from
    // when the user sees the window.
    clock_ = services_.createTimer(false, [this] { tick(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ProgressDialog::focusWindowChanged);
    // Loading makes it topmost; flags change only while it is hidden.
    services_.keepOnTop(this, true);
    // Fills the labels from the display before the first run, so they never show empty.
    showAll();
}

ProgressDialog::~ProgressDialog() { restorePointer(); }

bool ProgressDialog::clockRunning() const { return clock_->isActive(); }

void ProgressDialog::begin(const QString& caption, int minimum, int maximum, bool allowStop) {
    if (!open_) {
        open_ = true;
        // Captured only when a run opens, so a later begin within the same run keeps the window to
        // return to.
        returnTo_ = keyboardWindow_ ? keyboardWindow_.data() : QApplication::activeWindow();
        activationLeft_ = false;
        lastFocus_ = QGuiApplication::focusWindow();
        shownInThisOpening_ = false;
        pumpedInThisOpening_ = false;
        clock_->stop();
        display_.open();
        stopButton_->setEnabled(true);
        // Each new run resets the bar to its opening width.
        progressBar_->resize(twipsToPixels(kBarOpeningWidthTwips), progressBar_->height());
    }
    setWindowTitle(caption);
    display_.setRange(minimum, maximum);
    // Stop can only be turned off within a run: begin(…, false) followed by begin(…, true) keeps
    // 取消 disabled until the next opening.
    if (!allowStop) stopButton_->setEnabled(false);
    showAll();
}

void ProgressDialog::showWithoutWaiting() {
    // Only an open, hidden window is shown, centred in the primary screen's available area.
    if (!open_ || isVisible()) return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

void ProgressDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing of a run starts the clock, so hiding and showing it again does not
    // restart the times.
    if (!open_ || shownInThisOpening_) return;
    shownInThisOpening_ = true;
    clock_->start(kClockMs);
    display_.firstShown();
}

bool ProgressDialog::step(int value) {
    if (!open_) return false;
    // After a stop request this value is not recorded; true tells the caller to end the run.
    if (display_.stopRequested()) {
        closeDialog();
        return true;
    }
    display_.report(value);
    const auto now = now_();
    // The first step of a run always pumps, later ones only after pumpInterval; with steps 10 ms
    // apart and a 100 ms interval, about every tenth step repaints and runs events.
    if (!pumpedInThisOpening_ || now - lastPump_ >= pumpInterval) {
        pumpedInThisOpening_ = true;
        lastPump_ = now;
        showAll();
        pump();
    }
    // open_ is checked again because the events run by pump may already have closed the window.
    if (open_ && display_.complete()) closeDialog();
    // Completion also returns false; only a stop returns true.
    return false;
}

void ProgressDialog::pump() {
    // The pointer is set before the events run, so it is already right while they are handled.
    pointerShape();
    services_.processEvents();
}

void ProgressDialog::closeDialog() {
    if (!open_) return;
    // Cleared before hide, so calls made from events during the hide return early.
    open_ = false;
    clock_->stop();
    restorePointer();
    hide();
    // Whatever the window manager did with this window, the keyboard goes back.
    giveKeyboardBack();
}

void ProgressDialog::focusWindowChanged(QWindow* focus) {
    if (open_) {
        // A window of the program that closes (the stop question) takes the
        // activation with it; that is no move to another program.
        activationLeft_ = !focus && lastFocus_ && lastFocus_->isVisible();
        lastFocus_ = focus;
        return;
    }
    // Qt asks for the activation of a modal window once it is mapped, and takes
    // its own request as done; after a short run that happens when the window
    // is hidden already, and the keys would go to it.
    if (focus && focus == windowHandle()) giveKeyboardBack();
}

void ProgressDialog::giveKeyboardBack() {
    // Nothing is activated when the focus went to another program, when no window is remembered,
    // or when it is this window, hidden or minimised.
    if (activationLeft_ || !returnTo_ || returnTo_ == this || !returnTo_->isVisible() || returnTo_->isMinimized())
        return;
    returnTo_->activateWindow();
}

void ProgressDialog::forceStop() {
    if (!open_) return;
    // The run ends at its next step, which sees the request and closes the window.
    display_.requestStop();
    if (!questionOpen_) return;
    QWidget* question = QApplication::activeModalWidget();
    // Closes the confirmation question so that askToStop returns; the stop has already been
    // requested, whatever that question answers.
    if (question && question != this) question->close();
}

void ProgressDialog::askToStop() {
    if (!open_ || questionOpen_) return;
    // The message runs a nested event loop in which 取消 could be clicked again; this flag keeps a
    // second question from opening.
    questionOpen_ = true;
    const MessageAnswer answer = services_.message(this, kStopQuestion, kStopQuestionTitle,
                                                   MessageButtons::OkCancelDefaultCancel, MessageIcon::Question);
    questionOpen_ = false;
    // Only OK requests the stop; it takes effect at the next step.
    if (answer == MessageAnswer::Ok) display_.requestStop();
}

// The clock only repaints its labels; the run's reports run the events.
void ProgressDialog::tick() {
    if (!open_) return;
    display_.tick();
    showClock();
}

void ProgressDialog::showAll() {
    minimumLabel_->setText(toQString(display_.minimumText()));
    valueLabel_->setText(toQString(display_.valueText()));
    maximumLabel_->setText(toQString(display_.maximumText()));
    const QString percent = toQString(display_.percentText());
    // A value-change event goes out only when the shown percentage changes, not on every reported
    // value.
    if (percent != timeLabels_[0]->text()) {
        timeLabels_[0]->setText(percent);
        QAccessibleValueChangeEvent event(progressBar_, QVariant::fromValue(display_.percent()));
        QAccessible::updateAccessibility(&event);
    }
    // Until the first pump of a run the bar keeps its opening width.
    if (pumpedInThisOpening_)
        progressBar_->resize(twipsToPixels(display_.barTwips()), progressBar_->height());
    showClock();
}

void ProgressDialog::showClock() {
    timeLabels_[1]->setText(toQString(display_.usedText()));
    timeLabels_[2]->setText(toQString(display_.totalText()));
    timeLabels_[3]->setText(toQString(display_.remainingText()));
}

// The calculator's busy pointer covers every window of the program; over
// this window the pointer is the arrow.
void ProgressDialog::pointerShape() {
    if (!pointerPushed_) {
        const QCursor* busy = QGuiApplication::overrideCursor();
        // With no override cursor there is no busy pointer to replace, so nothing is pushed; the
        // busy shape is read once per push.
        if (!busy) return;
        busyShape_ = busy->shape();
    }
    // frameGeometry includes the title bar, so the arrow also shows over the window's frame.
    const Qt::CursorShape shape = frameGeometry().contains(QCursor::pos()) ? Qt::ArrowCursor : busyShape_;
    if (!pointerPushed_) {
        QGuiApplication::setOverrideCursor(shape);
        pointerPushed_ = true;
    } else if (QGuiApplication::overrideCursor()->shape() != shape) {
        QGuiApplication::changeOverrideCursor(shape);
    }
}

void ProgressDialog::restorePointer() {
    // Only a cursor this window pushed is popped, so the caller's own override cursors stay
    // balanced.
    if (!pointerPushed_) return;
    pointerPushed_ = false;
    QGuiApplication::restoreOverrideCursor();
}

// The window manager's close request does not end a run; only "取消" does.
void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// Enter, Space and Escape do not stop a run.
void ProgressDialog::keyPressEvent(QKeyEvent* event) { event->accept(); }

}  // namespace lz
