// Long powers typed into the calculator window report to the progress window;
// while one runs nothing else reaches the window's record.
#include <QCloseEvent>
#include <QtTest>

#include "controls/flat_button.h"
#include "dialogs/progress_dialog.h"
#include "window/calculator_menus.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/power_progress_qt.h"
#include "window_fixture.h"

namespace lz {

// Counts the showings of the progress window.
class ShowCounter : public QObject {
public:
    int shows = 0;
    // Watches every object in the application, counting the Show events of objects named "Jdzs";
    // returning false lets each event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("Jdzs")) ++shows;
        return false;
    }
};

// The counter is installed on the application once for the whole run and reset in each test after
// the window is shown.
class PowerProgressTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    ShowCounter counter_;

    Editor& editor() { return *view()->editor(); }
    void enter(std::u16string_view text) {
        // Characters go straight to the editor's keyPress, not through Qt key events, and
        // kEnterKey ends the line.
        for (char16_t c : text) editor().keyPress(c);
        editor().keyPress(kEnterKey);
    }
    // Null until a power has needed the progress window.
    ProgressDialog* dialog() { return window_->powerProgress().dialog(); }

private slots:
    void initTestCase() { qApp->installEventFilter(&counter_); }

    void init() {
        makeWindow();
        record().replaceInput = 0;  // keep "^" as typed
        window_->show();
        counter_.shows = 0;
    }
    void cleanup() { window_.reset(); }

    void longPowerShowsTheDialogOnce() {
        enter(u"2^21");
        // The count stays at 1 through the second power, which writes its result without another
        // showing.
        QCOMPARE(counter_.shows, 1);
        QVERIFY(dialog() != nullptr);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(line(1), QStringLiteral("2^21=2097152"));
        QVERIFY(window_->isEnabled());

        enter(u"2^20");
        QCOMPARE(counter_.shows, 1);
        QCOMPARE(line(2), QStringLiteral("2^20=1048576"));
    }

    // The progress window's own activation arrives once events run, after a
    // short power has hidden it: the calculator takes it back, and the keys go
    // to its editor.
    void theEditorHasTheKeyboardAfterALongPower() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->editor()->setFocus();
        bool activatedHidden = false;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, window_.get(), [&](QWindow* focus) {
            // Set when focus passes to the progress window's handle while that window is already
            // hidden.
            if (dialog() && focus == dialog()->windowHandle() && !dialog()->isVisible()) activatedHidden = true;
        });
        enter(u"2^21");
        QTRY_VERIFY(activatedHidden);
        QTRY_VERIFY(window_->isActiveWindow());
        QVERIFY(window_->editor()->hasFocus());
        QTest::keyClick(window_->windowHandle(), Qt::Key_7);
        QCOMPARE(line(2), QStringLiteral("7"));
    }

    void stopAtTheFirstPumpWritesTheStopText() {
        services_.answer = MessageAnswer::Ok;
        bool clicked = false;
        // std::exchange returns the old flag, so the stop button is clicked at the first pump
        // only.
        services_.onProcessEvents = [&] {
            if (std::exchange(clicked, true)) return;
            QTest::mouseClick(dialog()->stopButton(), Qt::LeftButton, {}, QPoint(5, 5));
        };
        enter(u"2^30000");
        // With the stop confirmed (answer Ok), the line gets the stop text and one message is
        // recorded.
        QCOMPARE(line(1), QStringLiteral("2^30000=错误：用户终止"));
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QVERIFY(!dialog()->isVisible());
        QVERIFY(window_->isEnabled());
        QVERIFY(!services_.busy);
    }

    void keysAndCloseDuringARunChangeNothing() {
        bool closeAccepted = true;
        int pumps = 0;
        services_.onProcessEvents = [&] {
            // Everything is sent at the first pump, while the power still runs; later pumps do
            // nothing.
            if (++pumps > 1) return;
            QTest::keyClicks(window_->editor(), QStringLiteral("77"));
            QTest::keyClick(window_->editor(), Qt::Key_Return);
            QTest::keyClick(window_->editor(), Qt::Key_Home);
            QCloseEvent close;
            QApplication::sendEvent(window_.get(), &close);
            closeAccepted = close.isAccepted();
            auto* menus = window_->findChild<CalculatorMenus*>();
            QVERIFY(menus);
            menus->run(MenuCommand::clearAll);
        };
        enter(u"3^2000");
        QVERIFY(pumps >= 1);
        // The window refuses to close during the run.
        QVERIFY(!closeAccepted);
        QVERIFY(line(1).startsWith(QStringLiteral("3^2000=1")));
        QCOMPARE(line(2), QString());
        QCOMPARE(record().caretLine, 2);
        QCOMPARE(record().caretColumn, 1);
    }

    // A termination signal during a power: stopped like a confirmed stop, and
    // the save waits until the line is written.
    void endingDuringARunWaitsForTheLine() {
        QString seen;
        bool ranInside = false;
        bool asked = false;
        services_.onProcessEvents = [&] {
            if (std::exchange(asked, true)) return;
            // Registered during the run, so the callback waits until the run ends and then sees
            // the written line with input accepted again.
            whenEvaluationEnds(*window_, [&] {
                ranInside = !window_->state().acceptsInput();
                seen = line(1);
            });
        };
        enter(u"2^30000");
        QCOMPARE(line(1), QStringLiteral("2^30000=错误：用户终止"));
        // The callback runs later from the event loop, hence the retrying compare.
        QTRY_COMPARE(seen, QStringLiteral("2^30000=错误：用户终止"));
        QVERIFY(!ranInside);

        bool ranAtOnce = false;
        // With no run in progress the callback runs at once.
        whenEvaluationEnds(*window_, [&] { ranAtOnce = true; });
        QVERIFY(ranAtOnce);
    }
};

}  // namespace lz

QTEST_MAIN(lz::PowerProgressTest)
#include "power_progress_test.moc"
