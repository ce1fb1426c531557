// The calculator window's load and close steps, its layout and the About window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "controls/state_storage.h"
#include "model/state_defaults.h"
#include "model/state_file.h"
#include "tests/model/default_state_image.h"
#include "window/about_window.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/screen_fit.h"
#include "window_fixture.h"

namespace lz {

// Each test gets a new folder from init and drops the window in cleanup; most write a record first
// with saveStateFile, then open the window and read the file back after closing.
class CalculatorWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // A record as a user might have left it, window 400 x 300 pixels at (100, 60).
    static StateRecord savedRecord() {
        StateRecord r = defaultStateRecord(12000, 9000);
        r.lines[0] = u"3+5*2=13";
        // Positions and sizes are in twips at 15 per pixel: 1500/15 = 100, 900/15 = 60, 6000/15 =
        // 400, 4500/15 = 300.
        r.windowLeft = 1500;
        r.windowTop = 900;
        r.windowWidth = 6000;
        r.windowHeight = 4500;
        r.topLine = 50;
        r.scrollColumn = 20;
        r.caretLine = 55;
        r.caretColumn = 3;
        r.fontName = u"黑体";
        r.fontSize = 20;
        r.fontBold = 0;
        // -1 is read as set and 0 as clear: the window loads this font italic and not bold.
        r.fontItalic = -1;
        return r;
    }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() { makeFolder(); }
    void cleanup() { window_.reset(); }

    // The window's frame known once shown (the offscreen platform draws a
    // thin one), the fit is done and its watch ends. A window without a
    // frame yet (here: one that never gets any) keeps waiting for it, until
    // the user moves it: that place stays, and the watch ends.
    void theFitEndsWithTheFrameOrWithTheUsersMove() {
        openWindow();
        // The fit is watched for as long as a ScreenFit child is still attached to the window.
        const auto watching = [](const QWidget& window) {
            for (QObject* child : window.children()) {
                if (dynamic_cast<ScreenFit*>(child)) return true;
            }
            return false;
        };
        QVERIFY(showActive());
        // The fit ends asynchronously, so the check retries until the child is gone.
        QTRY_VERIFY(!watching(*window_));

        QWidget bare(nullptr, Qt::FramelessWindowHint);
        StateRecord place;
        place.windowLeft = 1500;
        place.windowTop = 1500;
        place.windowWidth = 6000;
        place.windowHeight = 4500;
        // The place given is 1500 twips from the left and top, which is 100 pixels each.
        new ScreenFit(bare, place, 19200, 12000);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        QCOMPARE(bare.pos(), QPoint(100, 100));
        // A frameless window never reports a frame, so the watch stays on.
        QVERIFY(watching(bare));
        bare.move(137, 121);
        // A move by the user ends the watch, and the position the user chose is kept.
        QTRY_VERIFY(!watching(bare));
        QCOMPARE(bare.pos(), QPoint(137, 121));
    }

    void firstStartWritesDefaultFileAndCloseRewritesIt() {
        openWindow();
        // The first start writes a file the size of the default image.
        QCOMPARE(QFileInfo(stateFile()).size(), defaultStateImageSize());
        QVERIFY(window_->windowTitle().startsWith(QStringLiteral("岚舟_计算器   1.0.0 版  ")));
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const StateRecord& r = window_->state().record;
        QCOMPARE(r.caretLine, 1);
        QCOMPARE(r.caretColumn, 1);
        QCOMPARE(r.topLine, 1);
        QCOMPARE(window_->size(), QSize(360, 273));  // 5400 x 4100 twips
        QCOMPARE(window_->editor()->objectName(), QStringLiteral("Picture1"));
        // "宋体" is kept as the name and drawn with an installed CJK face.
        QCOMPARE(window_->editor()->font().family(), QStringLiteral("宋体"));
        QVERIFY2(QFontInfo(window_->editor()->font()).family().contains(QStringLiteral("CJK")),
                 qPrintable(QFontInfo(window_->editor()->font()).family()));
        window_->show();
        // The file is removed before closing so the check below sees the close write it again.
        QFile::remove(stateFile());
        window_->close();
        window_.reset();
        QCOMPARE(QFileInfo(stateFile()).size(), defaultStateImageSize());
        QVERIFY(services_.messages.empty());
        const StateRecord saved = readStateFile();
        QCOMPARE(saved.fontName, std::u16string(u"宋体"));
        // The default font is stored as size 14, bold (-1).
        QCOMPARE(saved.fontSize, std::int16_t(14));
        QCOMPARE(saved.fontBold, std::int16_t(-1));
        QCOMPARE(saved.windowWidth, 5400.0f);
        QCOMPARE(saved.windowHeight, 4095.0f);  // 273 pixels
    }

    void loadAppliesTheRecordAndCloseStoresPlaceAndFont() {
        QVERIFY(saveStateFile(stateFile(), savedRecord()).saved);
        openWindow();
        // The record's twips divided by 15: 1500 becomes 100 and 900 becomes 60.
        QCOMPARE(window_->pos(), QPoint(100, 60));
        QCOMPARE(window_->size(), QSize(400, 300));
        // topLine 50 becomes the vertical bar's value.
        QCOMPARE(window_->verticalBar()->value(), 50);
        // The horizontal bar's range ends at the stored scrollColumn of 20.
        QCOMPARE(window_->horizontalBar()->maximum(), 20);
        QCOMPARE(window_->horizontalBar()->value(), 20);
        QCOMPARE(window_->editor()->font().family(), QStringLiteral("黑体"));
        QCOMPARE(window_->editor()->font().pointSize(), 20);
        QVERIFY(window_->editor()->font().italic());
        QVERIFY(!window_->editor()->font().bold());
        // The last stock formula gives the last function token, upper-cased as SYX.
        QCOMPARE(window_->state().functionTokens.back(), std::u16string(u"SYX"));

        // A line changed in the record after loading is saved at close.
        window_->state().record.lines[1] = u"1+1=2";
        window_->show();
        window_->resize(420, 330);
        window_->close();
        window_.reset();
        const StateRecord saved = readStateFile();
        QCOMPARE(saved.lines[0], std::u16string(u"3+5*2=13"));
        QCOMPARE(saved.lines[1], std::u16string(u"1+1=2"));
        QCOMPARE(saved.windowWidth, 6300.0f);
        // The new size of 420 x 330 pixels is stored times 15 as 6300 x 4950 twips.
        QCOMPARE(saved.windowHeight, 4950.0f);
        QCOMPARE(saved.fontName, std::u16string(u"黑体"));
        QCOMPARE(saved.fontItalic, std::int16_t(-1));
        QCOMPARE(saved.caretLine, 55);
    }

    void loadClampsPlaceAndView() {
        StateRecord r = savedRecord();
        r.windowLeft = -48000;       // saved while minimized
        r.windowTop = 1e9f;          // beyond the screen
        r.windowWidth = 100;
        r.windowHeight = 100;
        r.topLine = 0;
        r.scrollColumn = -3;
        r.caretLine = 5000;
        r.caretColumn = 0;
        QVERIFY(saveStateFile(stateFile(), r).saved);
        openWindow();
        const StateRecord& loaded = window_->state().record;
        // A left of -48000 is moved back to 0.
        QCOMPARE(loaded.windowLeft, 0.0f);
        // A top beyond the screen is placed at half the screen's height, in twips.
        QCOMPARE(loaded.windowTop, window_->screen()->size().height() * 15.0f / 2);
        QCOMPARE(loaded.windowWidth, 3000.0f);
        // A size below the least one is raised to 3000 x 1700 twips.
        QCOMPARE(loaded.windowHeight, 1700.0f);
        QCOMPARE(loaded.topLine, 1);
        QCOMPARE(loaded.scrollColumn, 0);
        QCOMPARE(loaded.caretLine, 1000);
        QCOMPARE(loaded.caretColumn, 1);
        // The least size shows as 3000/15 = 200 by 114 pixels.
        QCOMPARE(window_->size(), QSize(200, 114));
    }

    void undoRightAfterStartKeepsTheLoadedState() {
        QVERIFY(saveStateFile(stateFile(), savedRecord()).saved);
        openWindow();
        // An undo straight after the start must leave the loaded lines and the stock formula count
        // of "10" as they were.
        window_->state().exchangeWithUndo();
        QCOMPARE(window_->state().record.lines[0], std::u16string(u"3+5*2=13"));
        QCOMPARE(window_->state().record.formulas[0], std::u16string(u"10"));
    }

    void damagedFileIsReportedAndKept() {
        // Only the first 100 bytes of a valid image are written, so the file is cut short.
        const std::string image = encodeStateRecord(savedRecord()).bytes;
        {
            QFile file(stateFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(image.data(), 100);
        }
        openWindow();
        QCOMPARE(services_.messages.size(), std::size_t(1));
        // The one message names both the state file and the path of the damaged copy.
        QVERIFY(services_.messages[0].text.contains(stateFile()));
        QVERIFY(services_.messages[0].text.contains(damagedCopyPath(stateFile())));
        // The damaged copy keeps all 100 bytes.
        QCOMPARE(QFileInfo(damagedCopyPath(stateFile())).size(), 100);
        // The first line still comes through from the bytes that remain, and decimals reads 24.
        QCOMPARE(window_->state().record.lines[0], std::u16string(u"3+5*2=13"));
        QCOMPARE(window_->state().record.decimals, std::int16_t(24));
    }

    void failedSaveIsReportedNamingTheFile() {
        openWindow();
        window_->show();
        // Removing the folder makes the close step's save fail.
        QVERIFY(dir_->remove());
        window_->close();
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QVERIFY(services_.messages[0].text.contains(stateFile()));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Critical);
    }

    // The lines typed since the last save are only in the window: it stays
    // until the user has them saved or lets them go.
    void closeThatCannotSaveKeepsTheWindowUntilTheUserLetsGo() {
        openWindow();
        window_->show();
        record().lines[0] = u"7+8=15";
        QVERIFY(QFile::remove(stateFile()));
        QVERIFY(QDir(folder()).mkdir(QString::fromUtf8(kStateFileName)));  // a folder in its place

        // A Cancel answer keeps the window open and not closing.
        services_.nextAnswers = {MessageAnswer::Cancel};
        QVERIFY(!window_->close());
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->closing());
        QCOMPARE(services_.messages.size(), std::size_t(1));
        // The question offers the unsaved-work buttons and names the state file.
        QCOMPARE(services_.messages[0].buttons, MessageButtons::UnsavedWork);
        QVERIFY(services_.messages[0].text.contains(stateFile()));

        // The save path is given without an extension; the saved text file gets .TXT added.
        services_.savePath = folder() + QStringLiteral("各行");
        // Each answer takes one more question, three in all: Retry fails again, SaveAsText writes
        // the lines, and Discard lets the window close.
        services_.nextAnswers = {MessageAnswer::Retry, MessageAnswer::SaveAsText, MessageAnswer::Discard};
        QVERIFY(window_->close());
        QCOMPARE(services_.messages.size(), std::size_t(4));
        // The lines are written with CRLF line ends.
        QCOMPARE(readAll(folder() + QStringLiteral("各行.TXT")), QByteArray("7+8=15\r\n"));
    }

    // A termination signal or a logout cannot ask: the record goes to an
    // emergency copy, and the next start tells of it once.
    void unaskedSaveThatFailsKeepsAnEmergencyCopyToldOnce() {
        const QString stateHome = folder() + QStringLiteral("state");
        // XDG_STATE_HOME points into the test folder, so the emergency copy is written there.
        qputenv("XDG_STATE_HOME", stateHome.toLocal8Bit());
        openWindow();
        record().lines[0] = u"7+8=15";
        QVERIFY(QFile::remove(stateFile()));
        QVERIFY(QDir(folder()).mkdir(QString::fromUtf8(kStateFileName)));
        // With false, the close step asks nothing and still reports success once the copy is
        // written.
        QVERIFY(window_->runCloseStep(false));
        QVERIFY(services_.messages.empty());
        window_.reset();

        // Exactly one copy, with the .设 extension, is found in the lzcalc subfolder.
        const QFileInfoList copies = QDir(stateHome + QStringLiteral("/lzcalc")).entryInfoList({QStringLiteral("*.设")});
        QCOMPARE(copies.size(), qsizetype(1));
        QCOMPARE(readStateRecord(copies[0].filePath()).lines[0], std::u16string(u"7+8=15"));

        // The blocking folder is removed so the next starts can load the state file normally.
        QVERIFY(QDir(folder()).rmdir(QString::fromUtf8(kStateFileName)));
        for (int start = 0; start < 2; ++start) {
            services_.messages.clear();
            openWindow();
            window_.reset();
            const bool told = !services_.messages.empty() && services_.messages[0].text.contains(copies[0].filePath());
            // Only the first start after the failure names the copy; the second stays silent.
            QCOMPARE(told, start == 0);
        }
        // The variable is unset again so it cannot affect the tests that follow.
        qunsetenv("XDG_STATE_HOME");
    }

    // The settings page's save writes the record as it stands: the place stays
    // as loaded until the close step copies it.
    void saveStateKeepsTheLoadedPlace() {
        QVERIFY(saveStateFile(stateFile(), savedRecord()).saved);
        openWindow();
        window_->show();
        window_->resize(500, 400);
        QVERIFY(window_->saveState(true));
        // saveState writes the loaded width of 6000, not the new 500 pixels.
        QCOMPARE(readStateFile().windowWidth, 6000.0f);
        QVERIFY(window_->saveWindowState(false));
        // saveWindowState copies the current place first: 500 * 15 = 7500.
        QCOMPARE(readStateFile().windowWidth, 7500.0f);
        QVERIFY(services_.messages.empty());
    }

    void tooLongLineIsToldOnceAtTheSave() {
        openWindow();
        window_->show();
        // A line of 40000 characters, longer than can be stored.
        window_->state().record.lines[0] = std::u16string(40000, u'中');
        window_->close();
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Warning);
        // One warning is shown, and the stored line is cut to 32767 characters.
        QCOMPARE(readStateFile().lines[0].size(), std::size_t(32767));
    }

    void closeStepRunsOnce() {
        openWindow();
        window_->show();
        window_->runCloseStep(false);
        QFile::remove(stateFile());
        window_->close();
        // After runCloseStep has run, close does not save again, so the removed file stays gone.
        QVERIFY(!QFileInfo::exists(stateFile()));
    }

    // Another calculator works on the state file: this window neither reads
    // it nor writes it, not even at a close.
    void windowThatMayNotLoadLeavesTheStateFileAlone() {
        const QByteArray other("another calculator's record");
        {
            QFile file(stateFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(other);
        }
        bool asked = false;
        // The last argument is asked whether the window may load; this lambda records that it was
        // asked and answers no.
        window_ = std::make_unique<CalculatorWindow>(services_, paths(), nullptr, [&asked] { return !(asked = true); });
        QVERIFY(asked);
        // A window that did not load neither saves at the close step nor at close, and it shows no
        // message.
        QVERIFY(!window_->loaded());
        window_->runCloseStep(true);
        window_->close();
        window_.reset();
        QCOMPARE(readAll(stateFile()), other);
        QVERIFY(services_.messages.empty());
    }

    // One that gives way to another calculator after it has loaded.
    void windowClosedWithoutSavingLeavesTheStateFileAlone() {
        openWindow();
        window_->show();
        // closeWithoutSaving hides the window, and the later close writes nothing.
        window_->closeWithoutSaving();
        QVERIFY(!window_->isVisible());
        QFile::remove(stateFile());
        window_->close();
        window_.reset();
        QVERIFY(!QFileInfo::exists(stateFile()));
    }

    void layoutFollowsTheWindowSize() {
        openWindow();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // An inner area of 400 x 300 pixels: the editor 400 x 282 above the
        // 18-pixel status bar, the bars 17 thick along its right and bottom.
        const QWidget* area = window_->centralWidget();
        // The frame difference is added so that the central area itself ends up 400 x 300.
        window_->resize(400, 300 + window_->height() - area->height());
        // The layout settles asynchronously, so the check retries.
        QTRY_COMPARE(area->size(), QSize(400, 300));
        QCOMPARE(window_->verticalBar()->geometry(), QRect(380, 2, 17, 259));
        QCOMPARE(window_->horizontalBar()->geometry(), QRect(2, 261, 377, 17));
        // The editor lies under the bars and ends with them: none of it shows
        // below the horizontal bar or right of the vertical one.
        const QRect editor = window_->editor()->geometry();
        // The editor starts 2 pixels left of the area's edge.
        QCOMPARE(editor.topLeft(), QPoint(-2, 0));
        QCOMPARE(editor.right(), window_->verticalBar()->geometry().right());
        QCOMPARE(editor.bottom(), window_->horizontalBar()->geometry().bottom());
        const QWidget* status = window_->hintLine()->parentWidget();
        QCOMPARE(status->geometry(), QRect(0, 282, 400, 18));
        // The hint line is 375 wide, and the size grip sits at x = 380, the same column as the
        // vertical bar.
        QCOMPARE(window_->hintLine()->width(), 375);
        QCOMPARE(window_->sizeGrip()->x(), 380);
        // The least size is 3000 x 1700 twips.
        window_->resize(50, 50);
        // Any smaller request is raised to 200 x 114 pixels.
        QCOMPARE(window_->size(), QSize(200, 114));
    }

    void startTimerFocusesTheEditor() {
        openWindow();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The other timer is the caret blink (300 ms).
        const auto starts = std::count_if(services_.timers.begin(), services_.timers.end(),
                                          [](FakeTimer* t) { return t->interval != 300; });
        // Exactly one timer other than the caret blink is made at start.
        QCOMPARE(starts, 1);
        FakeTimer* start = *std::find_if(services_.timers.begin(), services_.timers.end(),
                                         [](FakeTimer* t) { return t->interval != 300; });
        // It runs at 10 ms and is active once the window is shown; firing it by hand moves focus
        // to the editor.
        QCOMPARE(start->interval, 10);
        QVERIFY(start->active);
        start->fire();
        QVERIFY(window_->editor()->hasFocus());
    }

    void aboutWindowIsOwnedAndDoesNotBlock() {
        openWindow();
        window_->show();
        window_->showAbout();
        const auto abouts = window_->findChildren<AboutWindow*>();
        // showAbout creates one AboutWindow child, visible and not modal.
        QCOMPARE(abouts.size(), 1);
        QVERIFY(abouts[0]->isVisible());
        QVERIFY(!abouts[0]->isModal());
        window_->showAbout();
        // A second call makes no second window.
        QCOMPARE(window_->findChildren<AboutWindow*>().size(), 1);
    }
};

}  // namespace lz

QTEST_MAIN(lz::CalculatorWindowTest)
#include "calculator_window_test.moc"
