// The result before Enter, the out-of-date marks and 重算 in the window,
// through real key events.
#include <QAccessible>
#include <QTestAccessibility>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "controls/chinese_fonts.h"
#include "window/accessibility.h"
#include "window/calculator_menus.h"
#include "window/result_marks_watch.h"
#include "window_fixture.h"

namespace lz {

class ResultMarksViewTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    QTemporaryDir config_;

    Editor& editor() { return *view()->editor(); }
    CalculatorMenus* menus() const { return window_->findChild<CalculatorMenus*>(); }
    // Walks the editor's draw ops and matches a text op only when its whole text equals the
    // argument, so "=13" is not found inside a longer drawn string.
    bool pictureShows(std::u16string_view text) {
        for (const DrawOp& op : editor().picture().ops) {
            if (op.kind == DrawOp::Kind::text && op.text == text) return true;
        }
        return false;
    }
    // Asks shownStale whether line n (1-based, as in line()) carries an out-of-date mark, judged
    // from the editor's result marks against the current record.
    bool staleLine(int n) { return shownStale(editor().resultMarks(), record(), n); }

private slots:
    void initTestCase() {
        registerChineseFontSubstitutes();
        // Accessibility is switched on for the whole run before any window exists, so the view's
        // accessible interface and its events can be queried and recorded in every test.
        installAccessibility();
        QTestAccessibility::initialize();
        QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
        // Fails the setup if the platform has no accessibility bridge, since the preview's silence
        // to readers cannot be checked without one.
        QVERIFY(platform && platform->accessibility());
        platform->accessibility()->setActive(true);  // as a screen reader turns it on
        // The settings file goes to a folder of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void init() {
        makeWindowWithFocusedEditor();
        record().replaceInput = 0;
        record().keySound = u"没声";
    }

    // Dropping the window here makes each test's init start from a new folder and a new window.
    void cleanup() { window_.reset(); }

    void thePreviewFollowsTheLineAndIsNoPartOfTheText() {
        QTest::keyClicks(view(), QStringLiteral("3+5*"));
        // Clearing just before the last key leaves only the '2' key's own events in the list;
        // keyEvents marks where the preview's time starts.
        QTestAccessibility::clearEvents();
        QTest::keyClick(view(), Qt::Key_2);
        // The key's own events, and none for the preview that follows it.
        const auto keyEvents = QTestAccessibility::events().size();
        QTRY_VERIFY(pictureShows(u"=13"));
        // Gives a late preview a moment to post events before the loop checks that none of them
        // concern the view.
        QTest::qWait(20);
        for (qsizetype i = keyEvents; i < QTestAccessibility::events().size(); ++i) {
            QVERIFY(QTestAccessibility::events().at(i)->object() != view());
        }
        QTRY_VERIFY(window_->hintLine()->text().endsWith(QStringLiteral("即时结果=13")));
        // A reader hears it on request: its "read status bar" command finds
        // the status line by its role and reads the hint line in it.
        QAccessibleInterface* statusBar = QAccessible::queryAccessibleInterface(window_->statusLine());
        QVERIFY(statusBar);
        QCOMPARE(statusBar->role(), QAccessible::StatusBar);
        QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(window_->hintLine());
        // A non-negative index means the hint line is a direct accessible child of the status bar,
        // which is how the reader finds it.
        QCOMPARE(statusBar->indexOfChild(hint) >= 0, true);
        QVERIFY(hint->text(QAccessible::Value).endsWith(QStringLiteral("即时结果=13")));
        // An expression still being typed shows nothing.
        QTest::keyClick(view(), Qt::Key_Backspace);
        // After Backspace the text is "3+5*", ending in an operator, so the preview and the hint
        // both go.
        QTRY_VERIFY(!pictureShows(u"=13"));
        QVERIFY(!window_->hintLine()->text().contains(QStringLiteral("即时结果")));
        QTest::keyClick(view(), Qt::Key_4);
        // 3+5*4 gives 23: multiplication first, 5*4=20, plus 3.
        QTRY_VERIFY(pictureShows(u"=23"));

        // Not in the accessible text, the clipboard, or the state file.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(view());
        QVERIFY(access && access->textInterface());
        // Only the first line of the accessible text is compared; it must be the typed input with
        // no "=23" after it.
        QCOMPARE(access->textInterface()->text(0, access->textInterface()->characterCount()).section(u'\n', 0, 0),
                 QStringLiteral("3+5*4"));
        QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services_.clipboard, QStringLiteral("3+5*4"));
        QTest::keyClick(view(), Qt::Key_Left);  // End where the caret stands would not redraw
        QTest::keyClick(view(), Qt::Key_End);
        QVERIFY(window_->saveState(false));
        // The state file's first line holds the typed input alone.
        QCOMPARE(readStateFile().lines[0], u"3+5*4");

        // Enter writes the result, and the preview goes.
        QTRY_VERIFY(pictureShows(u"=23"));
        QTest::keyClick(view(), Qt::Key_Return);
        QCOMPARE(line(1), QStringLiteral("3+5*4=23"));
        QVERIFY(!pictureShows(u"=23"));
    }

    void theMenuEntryTurnsItOffAcrossRuns() {
        QAction* entry = menus()->action(MenuCommand::livePreview);
        QVERIFY(entry->isChecked());
        QTest::keyClicks(view(), QStringLiteral("1+1"));
        QTRY_VERIFY(pictureShows(u"=2"));
        // Unchecking removes the preview at once, with no wait, while "1+1=2" is still on screen.
        entry->trigger();
        QVERIFY(!entry->isChecked());
        QVERIFY(!pictureShows(u"=2"));
        QTest::keyClick(view(), Qt::Key_1);
        // After typing, the line is "1+11"; 50 ms is time enough for its preview "=12" to have
        // appeared if it were still on.
        QTest::qWait(50);
        QVERIFY(!pictureShows(u"=12"));

        window_.reset();
        // The new window reads the setting back from the same config_ folder, so the unchecked
        // state must survive.
        openWindow();
        QVERIFY(!menus()->action(MenuCommand::livePreview)->isChecked());
        QVERIFY(!view()->marksWatch()->previewOn());
        // config_ lives for the whole run, so the setting is restored here or later tests would
        // start without a preview.
        menus()->action(MenuCommand::livePreview)->trigger();  // back on for the other tests
        QVERIFY(view()->marksWatch()->previewOn());
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lzcalc"),
                                 QStringLiteral("lzcalc"));
        // The settings file's path under config_ shows that XDG_CONFIG_HOME from initTestCase was
        // honoured.
        QVERIFY(settings.fileName().startsWith(config_.path()));
        QCOMPARE(settings.value(QStringLiteral("editor/livePreview")).toBool(), true);
    }

    void staleResultsAreMarkedAndF9RecalculatesThemAsOneUndoStep() {
        QTest::keyClicks(view(), QStringLiteral("1200\r350.5\r"));
        editor().commitInput(u"合计");  // as an input method commits it
        QTest::keyClick(view(), Qt::Key_Return);
        // The total 1200+350.5 = 1550.5 depends on the two lines above it.
        QCOMPARE(line(3), QStringLiteral("合计=1550.5"));
        QTest::keyClick(view(), Qt::Key_Up);
        QTest::keyClick(view(), Qt::Key_Up);
        QTest::keyClick(view(), Qt::Key_Home);
        // Three Deletes at the line start remove "350", leaving ".5=350.5"; typing "530" then
        // gives "530.5=350.5".
        for (int i = 0; i < 3; ++i) QTest::keyClick(view(), Qt::Key_Delete);
        QTest::keyClicks(view(), QStringLiteral("530"));
        QCOMPARE(line(2), QStringLiteral("530.5=350.5"));
        QTRY_VERIFY(staleLine(2) && staleLine(3));
        QVERIFY(!staleLine(1));
        QTRY_VERIFY(window_->hintLine()->text().endsWith(QStringLiteral("结果已过期，按 F9 重算")));

        QTest::keyClick(view(), Qt::Key_F9);
        QCOMPARE(line(2), QStringLiteral("530.5=530.5"));
        QCOMPARE(line(3), QStringLiteral("合计=1730.5"));
        QTRY_VERIFY(!staleLine(2) && !staleLine(3));
        // One Ctrl+Z restores both lines, so the recalculation of several lines is a single undo
        // step.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(line(2), QStringLiteral("530.5=350.5"));
        QCOMPARE(line(3), QStringLiteral("合计=1550.5"));
    }
};

}  // namespace lz

QTEST_MAIN(lz::ResultMarksViewTest)
#include "result_marks_view_test.moc"
