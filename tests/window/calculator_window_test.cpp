// The calculator window's load and close steps, its layout and the About window.
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "controls/state_storage.h"
#include "fake_services.h"
#include "model/state_defaults.h"
#include "model/state_file.h"
#include "tests/model/default_state_image.h"
#include "window/about_window.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    FakeServices services_;

    ProgramPaths paths() const { return {dir_->path() + u'/', dir_->path() + u'/'}; }
    QString stateFile() const { return paths().stateFile(); }

    StateRecord readFile() const {
        StateRecord record;
        QFile file(stateFile());
        if (!file.open(QIODevice::ReadOnly)) return record;
        const QByteArray bytes = file.readAll();
        decodeStateRecord(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                          record);
        return record;
    }

    // A record as a user might have left it, window 400 x 300 pixels at (100, 60).
    static StateRecord savedRecord() {
        StateRecord r = defaultStateRecord(12000, 9000);
        r.lines[0] = u"3+5*2=13";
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
        r.fontItalic = -1;
        return r;
    }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        services_ = FakeServices{};
    }

    void firstStartWritesDefaultFileAndCloseRewritesIt() {
        {
            CalculatorWindow window(services_, paths());
            QCOMPARE(QFileInfo(stateFile()).size(), defaultStateImageSize());
            QVERIFY(window.windowTitle().startsWith(QStringLiteral("岚舟_计算器   1.0.0 版  ")));
            QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            const StateRecord& r = window.state().record;
            QCOMPARE(r.caretLine, 1);
            QCOMPARE(r.caretColumn, 1);
            QCOMPARE(r.topLine, 1);
            QCOMPARE(window.size(), QSize(360, 273));  // 5400 x 4100 twips
            QCOMPARE(window.editor()->objectName(), QStringLiteral("Picture1"));
            // "宋体" is kept as the name and drawn with an installed CJK face.
            QCOMPARE(window.editor()->font().family(), QStringLiteral("宋体"));
            QVERIFY2(QFontInfo(window.editor()->font()).family().contains(QStringLiteral("CJK")),
                     qPrintable(QFontInfo(window.editor()->font()).family()));
            window.show();
            QFile::remove(stateFile());
            window.close();
        }
        QCOMPARE(QFileInfo(stateFile()).size(), defaultStateImageSize());
        QVERIFY(services_.messages.empty());
        const StateRecord saved = readFile();
        QCOMPARE(saved.fontName, std::u16string(u"宋体"));
        QCOMPARE(saved.fontSize, std::int16_t(14));
        QCOMPARE(saved.fontBold, std::int16_t(-1));
        QCOMPARE(saved.windowWidth, 5400.0f);
        QCOMPARE(saved.windowHeight, 4095.0f);  // 273 pixels
    }

    void loadAppliesTheRecordAndCloseStoresPlaceAndFont() {
        QVERIFY(saveStateFile(stateFile(), savedRecord()).saved);
        {
            CalculatorWindow window(services_, paths());
            QCOMPARE(window.pos(), QPoint(100, 60));
            QCOMPARE(window.size(), QSize(400, 300));
            QCOMPARE(window.verticalBar()->value(), 50);
            QCOMPARE(window.horizontalBar()->maximum(), 20);
            QCOMPARE(window.horizontalBar()->value(), 20);
            QCOMPARE(window.editor()->font().family(), QStringLiteral("黑体"));
            QCOMPARE(window.editor()->font().pointSize(), 20);
            QVERIFY(window.editor()->font().italic());
            QVERIFY(!window.editor()->font().bold());
            QCOMPARE(window.state().functionTokens.back(), std::u16string(u"SYX"));

            window.state().record.lines[1] = u"1+1=2";
            window.show();
            window.resize(420, 330);
            window.close();
        }
        const StateRecord saved = readFile();
        QCOMPARE(saved.lines[0], std::u16string(u"3+5*2=13"));
        QCOMPARE(saved.lines[1], std::u16string(u"1+1=2"));
        QCOMPARE(saved.windowWidth, 6300.0f);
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
        CalculatorWindow window(services_, paths());
        const StateRecord& loaded = window.state().record;
        QCOMPARE(loaded.windowLeft, 0.0f);
        QCOMPARE(loaded.windowTop, window.screen()->size().height() * 15.0f / 2);
        QCOMPARE(loaded.windowWidth, 3000.0f);
        QCOMPARE(loaded.windowHeight, 1700.0f);
        QCOMPARE(loaded.topLine, 1);
        QCOMPARE(loaded.scrollColumn, 0);
        QCOMPARE(loaded.caretLine, 1000);
        QCOMPARE(loaded.caretColumn, 1);
        QCOMPARE(window.size(), QSize(200, 114));
    }

    void undoRightAfterStartKeepsTheLoadedState() {
        QVERIFY(saveStateFile(stateFile(), savedRecord()).saved);
        CalculatorWindow window(services_, paths());
        window.state().exchangeWithUndo();
        QCOMPARE(window.state().record.lines[0], std::u16string(u"3+5*2=13"));
        QCOMPARE(window.state().record.formulas[0], std::u16string(u"10"));
    }

    void damagedFileIsReportedAndKept() {
        const std::string image = encodeStateRecord(savedRecord()).bytes;
        {
            QFile file(stateFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(image.data(), 100);
        }
        CalculatorWindow window(services_, paths());
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QVERIFY(services_.messages[0].text.contains(stateFile()));
        QVERIFY(services_.messages[0].text.contains(damagedCopyPath(stateFile())));
        QCOMPARE(QFileInfo(damagedCopyPath(stateFile())).size(), 100);
        QCOMPARE(window.state().record.lines[0], std::u16string(u"3+5*2=13"));
        QCOMPARE(window.state().record.decimals, std::int16_t(24));
    }

    void failedSaveIsReportedNamingTheFile() {
        CalculatorWindow window(services_, paths());
        window.show();
        QVERIFY(dir_->remove());
        window.close();
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QVERIFY(services_.messages[0].text.contains(stateFile()));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Critical);
    }

    // The settings page's save writes the record as it stands: the place stays
    // as loaded until the close step copies it.
    void saveStateKeepsTheLoadedPlace() {
        QVERIFY(saveStateFile(stateFile(), savedRecord()).saved);
        CalculatorWindow window(services_, paths());
        window.show();
        window.resize(500, 400);
        QVERIFY(window.saveState(true));
        QCOMPARE(readFile().windowWidth, 6000.0f);
        QVERIFY(window.saveWindowState(false));
        QCOMPARE(readFile().windowWidth, 7500.0f);
        QVERIFY(services_.messages.empty());
    }

    void tooLongLineIsToldOnceAtTheSave() {
        CalculatorWindow window(services_, paths());
        window.show();
        window.state().record.lines[0] = std::u16string(40000, u'中');
        window.close();
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(readFile().lines[0].size(), std::size_t(32767));
    }

    void closeStepRunsOnce() {
        CalculatorWindow window(services_, paths());
        window.show();
        window.runCloseStep(false);
        QFile::remove(stateFile());
        window.close();
        QVERIFY(!QFileInfo::exists(stateFile()));
    }

    void layoutFollowsTheWindowSize() {
        CalculatorWindow window(services_, paths());
        window.show();
        window.resize(400, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QWidget* area = window.centralWidget();
        const int w = area->width();
        const int h = area->height();
        QCOMPARE(window.verticalBar()->geometry(), QRect(w - 20, 2, 17, h - 18 - 23));
        QCOMPARE(window.horizontalBar()->geometry(), QRect(2, h - 18 - 21, w - 23, 17));
        // The editor lies under the bars and ends with them: none of it shows
        // below the horizontal bar or right of the vertical one.
        const QRect editor = window.editor()->geometry();
        QCOMPARE(editor.topLeft(), QPoint(-2, 0));
        QCOMPARE(editor.right(), window.verticalBar()->geometry().right());
        QCOMPARE(editor.bottom(), window.horizontalBar()->geometry().bottom());
        const QWidget* status = window.hintLine()->parentWidget();
        QCOMPARE(status->geometry(), QRect(0, h - 18, w, 18));
        QCOMPARE(window.hintLine()->width(), w - 25);
        const auto* grip = status->findChild<QSizeGrip*>(QStringLiteral("Image1"));
        QVERIFY(grip);
        QCOMPARE(grip->x(), w - 20);
        // The least size is 3000 x 1700 twips.
        window.resize(50, 50);
        QCOMPARE(window.size(), QSize(200, 114));
    }

    void startTimerFocusesTheEditor() {
        CalculatorWindow window(services_, paths());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The other timer is the caret blink (300 ms).
        const auto starts = std::count_if(services_.timers.begin(), services_.timers.end(),
                                          [](FakeTimer* t) { return t->interval != 300; });
        QCOMPARE(starts, 1);
        FakeTimer* start = *std::find_if(services_.timers.begin(), services_.timers.end(),
                                         [](FakeTimer* t) { return t->interval != 300; });
        QCOMPARE(start->interval, 10);
        QVERIFY(start->active);
        start->fire();
        QVERIFY(window.editor()->hasFocus());
    }

    void aboutWindowIsOwnedAndDoesNotBlock() {
        CalculatorWindow window(services_, paths());
        window.show();
        window.showAbout();
        const auto abouts = window.findChildren<AboutWindow*>();
        QCOMPARE(abouts.size(), 1);
        QVERIFY(abouts[0]->isVisible());
        QVERIFY(!abouts[0]->isModal());
        window.showAbout();
        QCOMPARE(window.findChildren<AboutWindow*>().size(), 1);
    }
};

}  // namespace lz

QTEST_MAIN(lz::CalculatorWindowTest)
#include "calculator_window_test.moc"
