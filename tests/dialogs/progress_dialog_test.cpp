// The progress window of long powers: its texts, the pump on a time budget,
// the clock, the stop question, a fresh state at every opening and the
// keyboard given back when a run ends.
#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>

#include "controls/flat_button.h"
#include "dialogs/progress_bar_accessibility.h"
#include "dialogs/progress_dialog.h"
#include "fake_services.h"

namespace lz {

// Where the activation goes while a run reports, as far as the program sees it.
// The platform's report that no window of the program is active any more:
// another program took the activation.
static void reportNoActiveWindow() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged(nullptr, Qt::ActiveWindowFocusReason);
#else
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
#endif
}

enum class ActivationDuringRun { Stays, ToTheProgressWindow, ToAnotherProgram, WithAClosedQuestion };

class ProgressDialogTest : public QObject {
    Q_OBJECT

private:
    FakeServices services_;
    std::unique_ptr<ProgressDialog> dialog_;
    FakeTimer* clock_ = nullptr;
    std::chrono::steady_clock::time_point now_{};  // the time the dialog reads

    void open(int minimum = 1, int maximum = 25) {
        dialog_->begin(QStringLiteral("计算乘方中........"), minimum, maximum, true);
        dialog_->showWithoutWaiting();
    }
    QString label(int index) const { return dialog_->timeLabel(index)->text(); }
    void clickStop() { QTest::mouseClick(dialog_->stopButton(), Qt::LeftButton, {}, QPoint(5, 5)); }
    void advance(std::chrono::milliseconds time) { now_ += time; }
    void waitPastPumpInterval() { advance(ProgressDialog::pumpInterval); }

private slots:
    void initTestCase() {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            return object && object->isWidgetType() ? progressBarAccessible(object) : nullptr;
        });
    }

    void init() {
        services_ = FakeServices();
        dialog_ = std::make_unique<ProgressDialog>(services_, [this] { return now_; });
        clock_ = services_.timers.back();
    }
    void cleanup() { dialog_.reset(); }

    void opensWithItsOpeningTexts() {
        QVERIFY(!clock_->active);
        open();
        QVERIFY(dialog_->isVisible());
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("计算乘方中........"));
        QCOMPARE(dialog_->size(), QSize(267, 109));
        QCOMPARE(dialog_->parentWidget(), nullptr);
        QCOMPARE(dialog_->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!dialog_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(dialog_->stopButton()->caption(), QStringLiteral("取消"));
        QCOMPARE(dialog_->stopButton()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog_->stopButton()->geometry(), QRect(52, 84, 155, 21));
        QCOMPARE(dialog_->minimumLabel()->text(), QStringLiteral("1"));
        QCOMPARE(dialog_->valueLabel()->text(), QStringLiteral("1"));
        QCOMPARE(dialog_->maximumLabel()->text(), QStringLiteral("25"));
        QCOMPARE(label(0), QStringLiteral("已完成 1%"));
        QCOMPARE(label(1), QStringLiteral("已用去 0分 0秒"));
        QCOMPARE(label(2), QStringLiteral("共需 0分 0秒"));
        QCOMPARE(label(3), QStringLiteral("剩余 0分 0秒"));
        QCOMPARE(dialog_->progressBar()->geometry(), QRect(8, 29, 6, 13));
        QVERIFY(clock_->active);
        QCOMPARE(clock_->interval, 1000);
    }

    // A screen reader reads the bar as a progress bar holding the percentage,
    // and is told what each number over the bar is.
    void theBarIsAProgressBarForAScreenReader() {
        open();
        QVERIFY(!dialog_->step(2));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(dialog_->progressBar());
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("进度"));
        QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("已完成 4%"));
        QVERIFY(!bar->state().disabled);
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 4);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 100);
        QVERIFY(QAccessible::queryAccessibleInterface(dialog_->valueLabel())->role() != QAccessible::ProgressBar);
        QCOMPARE(dialog_->valueLabel()->accessibleDescription(), QStringLiteral("当前值"));
    }

    void reportsRunEventsOnATimeBudget() {
        open();
        QVERIFY(!dialog_->step(2));
        QCOMPARE(services_.processEventsCalls, 1);
        QCOMPARE(dialog_->valueLabel()->text(), QStringLiteral("2"));
        QCOMPARE(label(0), QStringLiteral("已完成 4%"));
        QCOMPARE(dialog_->progressBar()->width(), 10);  // 156 twips
        // Within the budget the labels wait for the next pump.
        advance(ProgressDialog::pumpInterval - std::chrono::milliseconds(1));
        QVERIFY(!dialog_->step(3));
        QCOMPARE(services_.processEventsCalls, 1);
        QCOMPARE(dialog_->valueLabel()->text(), QStringLiteral("2"));
        advance(std::chrono::milliseconds(1));
        QVERIFY(!dialog_->step(13));
        QCOMPARE(services_.processEventsCalls, 2);
        QCOMPARE(label(0), QStringLiteral("已完成 50%"));
        QCOMPARE(dialog_->progressBar()->width(), 125);
    }

    void clockShowsTimesWithoutRunningEvents() {
        open();
        dialog_->step(13);
        const int pumps = services_.processEventsCalls;
        clock_->fire();
        QCOMPARE(label(1), QStringLiteral("已用：0分2秒"));
        QCOMPARE(label(2), QStringLiteral("共需：0分4秒"));
        QCOMPARE(label(3), QStringLiteral("剩余：0分2秒"));
        QCOMPARE(services_.processEventsCalls, pumps);
    }

    void reachingTheEndCloses() {
        open();
        QVERIFY(!dialog_->step(25));
        QVERIFY(!dialog_->isVisible());
        QVERIFY(!dialog_->isOpen());
        QVERIFY(!clock_->active);
        dialog_->closeDialog();  // closing a closed window does nothing
        QVERIFY(!dialog_->step(3));
    }

    void stopQuestionBothAnswers() {
        open(1, 30000);
        services_.answer = MessageAnswer::Cancel;
        services_.onProcessEvents = [this] { clickStop(); };
        QVERIFY(!dialog_->step(2));
        QCOMPARE(services_.messages.size(), std::size_t(1));
        const FakeServices::Message& asked = services_.messages.front();
        QCOMPARE(asked.text, QStringLiteral("本次操作还没有完成，你真的要强行终止本次操作吗？"));
        QCOMPARE(asked.title, QStringLiteral("强行终止本次操作"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QVERIFY(asked.buttons == MessageButtons::OkCancelDefaultCancel);
        waitPastPumpInterval();
        services_.answer = MessageAnswer::Ok;
        QVERIFY(!dialog_->step(3));  // the stop takes effect at the next report
        QVERIFY(dialog_->isVisible());
        QVERIFY(dialog_->step(4));
        QVERIFY(!dialog_->isVisible());
        QVERIFY(!clock_->active);
    }

    void keysAndCloseRequestsNeverStop() {
        open(1, 30000);
        services_.onProcessEvents = [this] {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
                QTest::keyClick(dialog_.get(), key);
                QTest::keyClick(dialog_->stopButton(), key);
            }
            QCloseEvent close;
            QApplication::sendEvent(dialog_.get(), &close);
            QTest::mouseClick(dialog_->stopButton(), Qt::RightButton, {}, QPoint(5, 5));
        };
        QVERIFY(!dialog_->step(2));
        waitPastPumpInterval();
        QVERIFY(!dialog_->step(3));
        QVERIFY(services_.messages.empty());
        QVERIFY(dialog_->isVisible());
    }

    void everyOpeningStartsAfresh() {
        open(1, 30000);
        services_.onProcessEvents = [this] { clickStop(); };
        dialog_->step(2);
        clock_->fire();
        QVERIFY(dialog_->step(3));
        services_.onProcessEvents = nullptr;

        dialog_->begin(QStringLiteral("计算乘方中........"), 1, 21, true);
        QVERIFY(!clock_->active);  // until shown
        QCOMPARE(label(1), QStringLiteral("已用去 0分 0秒"));
        QCOMPARE(dialog_->valueLabel()->text(), QStringLiteral("1"));
        dialog_->showWithoutWaiting();
        QVERIFY(clock_->active);
        QVERIFY(!dialog_->step(2));
        QCOMPARE(label(0), QStringLiteral("已完成 5%"));
    }

    void forcedStopEndsTheNextReport() {
        open(1, 30000);
        dialog_->step(2);
        dialog_->forceStop();
        QVERIFY(dialog_->step(3));
        QVERIFY(!dialog_->isOpen());
        dialog_->forceStop();  // no run: nothing
        open(1, 30000);
        QVERIFY(!dialog_->step(2));
    }

    void theKeyboardGoesBackWhenARunEnds_data() {
        QTest::addColumn<ActivationDuringRun>("activation");
        QTest::addColumn<bool>("calculatorActive");
        QTest::newRow("a short run") << ActivationDuringRun::Stays << true;
        QTest::newRow("taken by the progress window") << ActivationDuringRun::ToTheProgressWindow << true;
        QTest::newRow("the user goes to another program") << ActivationDuringRun::ToAnotherProgram << false;
        QTest::newRow("the stop question closes") << ActivationDuringRun::WithAClosedQuestion << true;
    }

    // The calculator gets the activation back at the end of a run, whatever
    // happened to it meanwhile, unless the user went to another program (Qt
    // tells that with no focus window). Like Qt on X11 for a modal window, the
    // offscreen platform activates the window it shows only once events run:
    // after a short run that is when the window is hidden already.
    void theKeyboardGoesBackWhenARunEnds() {
        QFETCH(ActivationDuringRun, activation);
        QFETCH(bool, calculatorActive);
        QWidget calculator;
        calculator.show();
        calculator.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&calculator));
        ProgressDialog dialog(services_);
        dialog.setKeyboardWindow(&calculator);
        bool hiddenWindowActivated = false;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, &dialog, [&](QWindow* focus) {
            if (focus == dialog.windowHandle() && !dialog.isVisible()) hiddenWindowActivated = true;
        });
        dialog.begin(QStringLiteral("计算乘方中........"), 1, 25, true);
        dialog.showWithoutWaiting();

        switch (activation) {
            case ActivationDuringRun::Stays:
                break;
            case ActivationDuringRun::ToTheProgressWindow:
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                break;
            case ActivationDuringRun::ToAnotherProgram:
                // The platform reports that no window of the program is active.
                reportNoActiveWindow();
                QTRY_COMPARE(QGuiApplication::focusWindow(), nullptr);
                break;
            case ActivationDuringRun::WithAClosedQuestion: {
                QWidget question;
                question.show();
                QVERIFY(QTest::qWaitForWindowActive(&question));
                question.hide();
                // Until the window manager activates a window again, none is.
                reportNoActiveWindow();
                QTRY_COMPARE(QGuiApplication::focusWindow(), nullptr);
                break;
            }
        }
        QVERIFY(!dialog.step(25));
        QVERIFY(!dialog.isVisible());
        if (activation == ActivationDuringRun::Stays) QTRY_VERIFY(hiddenWindowActivated);
        if (calculatorActive) {
            QTRY_VERIFY(calculator.isActiveWindow() && QGuiApplication::focusWindow() != dialog.windowHandle());
        } else {
            // The activation stays with the other program: the calculator does not take it.
            QVERIFY(!QTest::qWaitFor([&] { return calculator.isActiveWindow(); }, 500));
            QCOMPARE(QGuiApplication::focusWindow(), nullptr);
        }
    }
};

}  // namespace lz

QTEST_MAIN(lz::ProgressDialogTest)
#include "progress_dialog_test.moc"
