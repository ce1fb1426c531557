// The input panel over a real calculator window: opening and placing it, the
// pages and their buttons, typing through the editor's character input, the
// keyboard given back after a click, and the hover help with the window's
// height.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "controls/display_platform.h"
#include "controls/flat_button.h"
#include "dialogs/parameter_dialog.h"
#include "window_fixture.h"
#include "model/panel_texts.h"
#include "panel/formula_page.h"
#include "panel/input_panel.h"
#include "panel/panel_opener.h"
#include "panel/settings_page.h"
#include "panel/settings_pages.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

class InputPanelTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    InputPanel* open(int page) {
        window_->showInputPanel(page);
        return openInputPanel(*window_);
    }

    static void move(QWidget* control, QPoint position, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, position, control->mapToGlobal(position), Qt::NoButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() {
        makeWindow();
        attachInputPanel(*window_, services_);
        QVERIFY(showActive());
        record().keySound = u"没声";
    }

    void cleanup() { window_.reset(); }

    void opensBesideTheCalculatorAndGivesTheFocusBack() {
        window_->move(20, 20);
        InputPanel* panel = open(2);
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->windowTitle(), QStringLiteral("输入"));
        QVERIFY(panel->windowFlags().testFlag(Qt::Tool));
        QVERIFY(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!panel->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!panel->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(panel->parentWidget(), window_.get());
        QCOMPARE(panel->pos(), window_->pos() + QPoint(133, 133));  // 2000 twips
        QTRY_VERIFY(window_->editor()->hasFocus());
        QVERIFY(!services_.busy);

        QCOMPARE(panel->unitList()->count(), 109);
        QCOMPARE(panel->unitList()->item(106)->text(), QStringLiteral("\u3000\u3000\u3000    ＝０．２２０加仑"));
        QVERIFY(panel->page(2)->isVisible());

        // A menu again, with the panel open: the same panel moves back and switches.
        panel->move(300, 300);
        QCOMPARE(open(0), panel);
        QCOMPARE(panel->pos(), window_->pos() + QPoint(133, 133));
        QCOMPARE(panel->currentPage(), 0);

        // Where beside the calculator lies off the screen, it comes wholly onto it.
        const QRect screen = window_->screen()->availableGeometry();
        window_->move(screen.right() - 200, screen.bottom() - 150);
        QCOMPARE(open(0), panel);
        QTRY_VERIFY(screen.contains(panel->frameGeometry()));

        // Closed, it is loaded afresh next time.
        panel->close();
        QVERIFY(panel->isClosed());
        InputPanel* again = open(1);
        QVERIFY(again && again != panel);
        QCOMPARE(again->hintKey(), QString());
    }

    void pageButtonsShowTheirPagesPressed() {
        InputPanel* panel = open(1);
        // Left to right: pages 0, 1, 4, 2, 3.
        QVERIFY(panel->pageButton(1)->x() < panel->pageButton(4)->x());
        QVERIFY(panel->pageButton(4)->x() < panel->pageButton(2)->x());
        QCOMPARE(panel->pageButton(4)->caption(), QStringLiteral("函数"));

        const auto expectPage = [&](int page) {
            QCOMPARE(panel->currentPage(), page);
            for (int n = 0; n < 5; ++n) {
                QCOMPARE(panel->page(n)->isVisible(), n == page);
                QCOMPARE(panel->pageButton(n)->modeValue(),
                         n == page ? FlatButton::Position::Down : FlatButton::Position::Up);
            }
        };
        expectPage(1);
        click(panel->pageButton(2));
        expectPage(2);
        click(panel->pageButton(2));  // clicking the page on show keeps it pressed
        expectPage(2);
        click(panel->pageButton(4));
        expectPage(4);
        // "配置" while page 1 shows: the settings page and its button.
        window_->showInputPanel(1);
        window_->showInputPanel(3);
        expectPage(3);
        panel->selectPage(7);  // no such page
        expectPage(3);
        QTRY_VERIFY(window_->editor()->hasFocus());
    }

    void keypadTypesThroughTheEditor_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1+2= replacement on") << QList<int>{1, 12, 2, 19} << true << QStringLiteral("1＋2=3");
        QTest::newRow("1+2= replacement off") << QList<int>{1, 12, 2, 19} << false << QStringLiteral("1＋2=3");
        QTest::newRow("operators") << QList<int>{9, 13, 8, 14, 7, 15, 6} << false << QStringLiteral("9－8×7÷6");
        QTest::newRow("power, off") << QList<int>{2, 18, 3} << false << QStringLiteral("2^3");
        QTest::newRow("power, on") << QList<int>{2, 18, 3} << true << QStringLiteral("2＾3");
        QTest::newRow("backspace") << QList<int>{1, 2, 10, 11, 5} << false << QStringLiteral("1.5");
        QTest::newRow("brackets") << QList<int>{16, 0, 17} << false << QStringLiteral("(0)");
    }

    void keypadTypesThroughTheEditor() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, replace);
        QFETCH(QString, expected);
        record().replaceInput = replace ? -1 : 0;
        InputPanel* panel = open(0);
        for (int key : keys) click(panel->keypadKey(key));
        QCOMPARE(line(1), expected);
    }

    void functionButtonsTypeTheirCaptionAndEnterAsksForArguments() {
        InputPanel* panel = open(1);
        click(panel->functionButton(11));  // pi
        QCOMPARE(line(1), QStringLiteral("pi"));
        click(panel->keypadKey(10));
        click(panel->keypadKey(10));
        QCOMPARE(line(1), QString());

        QString heading;
        answerParameterDialog(QStringLiteral("30"), heading);
        click(panel->functionButton(0));  // Sin
        QCOMPARE(line(1), QStringLiteral("Sin"));
        click(panel->pageButton(0));
        click(panel->keypadKey(19));  // =
        QCOMPARE(heading, QStringLiteral("“SIN”需要 1 个参数"));
        QCOMPARE(line(1), QStringLiteral("Sin(30)"));
        QVERIFY(!QWidget::mouseGrabber());
    }

    void nothingReachesTheEditorWhileItEvaluates() {
        InputPanel* panel = open(0);
        window_->state().setEvaluating(true);
        panel->typeText(QStringLiteral("12"));
        QCOMPARE(line(1), QString());
        window_->state().setEvaluating(false);
        click(panel->keypadKey(4));
        QCOMPARE(line(1), QStringLiteral("4"));
    }

    void clicksOnTheFirstThreePagesGiveTheKeyboardBack_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::newRow("keypad key") << 0 << QStringLiteral("Command1_1") << QStringLiteral("1");
        QTest::newRow("function button") << 1 << QStringLiteral("Command2_11") << QStringLiteral("pi");
        QTest::newRow("unit line") << 2 << QStringLiteral("List1") << QString();
        QTest::newRow("unit list's bar") << 2 << QStringLiteral("bar") << QString();
    }

    // The window manager activates the panel at a press on it (another window
    // stands in for that here): after the click the calculator is activated
    // again and its editor has the keyboard.
    void clicksOnTheFirstThreePagesGiveTheKeyboardBack() {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        InputPanel* panel = open(page);
        QWidget other;
        other.show();
        // Asked again until the activations that showing the windows brings have passed.
        QTRY_VERIFY((other.activateWindow(), other.isActiveWindow()));
        if (control == QStringLiteral("List1")) {
            QListWidget* units = panel->unitList();
            QTest::mouseClick(units->viewport(), Qt::LeftButton, {}, units->visualItemRect(units->item(3)).center());
        } else if (control == QStringLiteral("bar")) {
            QScrollBar* bar = panel->unitList()->verticalScrollBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
            QVERIFY(bar->value() > 0);
        } else {
            click(panel->findChild<QPushButton*>(control));
        }
        QCOMPARE(line(1), typed);
        QTRY_VERIFY(window_->isActiveWindow());
        QVERIFY(view()->hasFocus());
    }

    // On pages 0 to 2 an activation of the panel is handed on to the
    // calculator; pages 3 and 4 keep it, and a text box there the keyboard.
    void onlyTheTypingPagesKeepTheActivation() {
        for (int page : {0, 1, 2}) {
            InputPanel* panel = open(page);
            bool panelActivated = false;
            QMetaObject::Connection watch = connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focus) {
                if (focus == panel->windowHandle()) panelActivated = true;
            });
            panel->activateWindow();
            QTRY_VERIFY(panelActivated && window_->isActiveWindow());
            QVERIFY(view()->hasFocus());
            disconnect(watch);
        }
        InputPanel* panel = open(4);
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel));
        QListWidget* names = panel->settingsPages().formulaView()->names();
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
        QLineEdit* formula = panel->settingsPages().formulaView()->formulaBox();
        QTest::mouseClick(formula, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(panel->isActiveWindow());
        QVERIFY(formula->hasFocus());
        click(panel->pageButton(3));  // a page switch gives the keyboard back
        QTRY_VERIFY(window_->isActiveWindow());
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel));
        QCoreApplication::processEvents();
        QVERIFY(panel->isActiveWindow());
    }

    void hoverHelpGrowsTheWindowAndShrinksItBack() {
        InputPanel* panel = open(0);
        // Outer sizes: 3180 x 3240 twips, the offscreen frame being thin.
        const QSize bare(212, 216);
        const auto outer = [panel] { return panel->frameGeometry().size(); };
        QCOMPARE(outer(), bare);

        QPushButton* plus = panel->keypadKey(12);
        QPushButton* minus = panel->keypadKey(13);
        move(plus, QPoint(5, 5));
        QCOMPARE(panel->helpLabel()->text(), QStringLiteral("计算符号，也可以是：加 、＋"));
        QCOMPARE(panel->hintKey(), QStringLiteral("112"));
        QCOMPARE(QWidget::mouseGrabber(), plus);
        const int labelHeight = panel->helpLabel()->height();
        QVERIFY(labelHeight > 0);
        QCOMPARE(labelHeight, panel->helpLabel()->heightForWidth(200));
        QCOMPARE(outer().height(), labelHeight + 220);  // label + 3300 twips
        QVERIFY(panel->helpLabel()->geometry().bottom() < panel->height());

        // Onto the next key: the captured key sees the pointer leave first.
        move(plus, plus->mapFrom(panel, minus->mapTo(panel, QPoint(5, 5))));
        QCOMPARE(panel->hintKey(), QString());
        QCOMPARE(outer(), bare);
        QVERIFY(!QWidget::mouseGrabber());
        move(minus, QPoint(5, 5));
        QCOMPARE(panel->hintKey(), QStringLiteral("113"));

        // A long function help makes the window taller still.
        click(panel->pageButton(1));
        QPushButton* atn = panel->functionButton(5);
        move(atn, QPoint(3, 3));
        QCOMPARE(panel->hintKey(), QStringLiteral("25"));
        QVERIFY(panel->helpLabel()->text().contains(QStringLiteral("值的范围在 -pi/2 和 pi/2 弧度之间。\n为了")));
        QVERIFY(outer().height() > labelHeight + 220);
        move(atn, QPoint(-1, 3));
        QCOMPARE(outer(), bare);
        QVERIFY(panel->helpLabel()->text().isEmpty());

        // No help while a mouse button is held.
        move(atn, QPoint(3, 3), Qt::LeftButton);
        QCOMPARE(panel->hintKey(), QString());
        QVERIFY(!QWidget::mouseGrabber());

        // Page buttons report themselves: help over them, none after they are left.
        move(panel->pageButton(4), QPoint(3, 3));
        QCOMPARE(panel->hintKey(), QStringLiteral("14"));
        QCOMPARE(panel->helpLabel()->text(), QStringLiteral("打开自定函数页面，实质上是将公式代入表达式进行计算"));
        emit panel->pageButton(4)->mouseLeft();
        QCOMPARE(outer(), bare);
    }

    // The help of a hovered key on any platform; where no control may hold
    // the mouse (Wayland) it holds none and nothing is warned of. The Wayland
    // end-to-end check runs this one there.
    void hoverHelpWorksWithoutWarnings() {
        InputPanel* panel = open(0);
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
            });
        QPushButton* plus = panel->keypadKey(12);
        move(plus, QPoint(5, 5));
        QCOMPARE(panel->hintKey(), QStringLiteral("112"));
        const bool wayland = isWaylandPlatform(QGuiApplication::platformName());
        QCOMPARE(QWidget::mouseGrabber(), wayland ? nullptr : plus);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(plus, &leave);
        if (wayland) QCOMPARE(panel->hintKey(), QString());
        move(plus, QPoint(-1, 5));
        QCOMPARE(panel->hintKey(), QString());
        QVERIFY(!QWidget::mouseGrabber());
        qInstallMessageHandler(previous);
        // (Offscreen warns of every grab; X takes them.)
        if (wayland) QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void settingsPagesTypeAndShowHelpThroughThePanel() {
        InputPanel* panel = open(4);
        // As saving the formula page leaves the record: a new formula, fresh name lists.
        FormulaStore& formulas = record().formulas;
        const int count = formulaCount(formulas);
        formulas[static_cast<std::size_t>(count + 1)] = u"Abca*2|twice";
        formulas[0] = QString::number(count + 1).toStdU16String();
        window_->state().rebuildTokenLists();

        emit panel->settingsPages().typeRequested(QStringLiteral("Abc"));  // its name double-clicked
        click(panel->pageButton(0));
        click(panel->keypadKey(5));
        click(panel->keypadKey(19));
        QCOMPARE(line(1), QStringLiteral("Abc5=10"));

        emit panel->settingsPages().helpRequested(QStringLiteral("显示千位分隔符"), QStringLiteral("31"));
        QCOMPARE(panel->hintKey(), QStringLiteral("31"));
        QCOMPARE(panel->helpLabel()->text(), QStringLiteral("显示千位分隔符"));
        emit panel->settingsPages().helpRequested(QString(), QString());
        QCOMPARE(panel->hintKey(), QString());
        QCOMPARE(panel->frameGeometry().height(), 216);
    }

    // The key-sound box shows its longest name whole, "语音" stays clear of
    // it, and the panel holds the page, which grows only when a large font
    // needs it.
    void keySoundsShowWhole_data() {
        QTest::addColumn<double>("fontScale");
        QTest::newRow("the desktop's font") << 1.0;
        QTest::newRow("a large font") << 1.6;
    }

    void keySoundsShowWhole() {
        QFETCH(double, fontScale);
        QDir(dir_->path()).mkdir(QStringLiteral("声音"));
        for (const char* name : {"键音01.WAV", "键音02.WAV"}) {
            QFile sound(dir_->path() + QStringLiteral("/声音/") + QString::fromUtf8(name));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
        const QFont desktopFont = QApplication::font();
        QFont font = desktopFont;
        font.setPointSizeF(font.pointSizeF() * fontScale);
        QApplication::setFont(font);
        InputPanel* panel = open(3);
        QApplication::setFont(desktopFont);

        SettingsPageView* page = panel->settingsPages().settingsView();
        QComboBox* sounds = page->keySounds();
        QCOMPARE(sounds->count(), 3);
        int longest = 0;
        for (int i = 0; i < sounds->count(); ++i)
            longest = std::max(longest, sounds->fontMetrics().horizontalAdvance(sounds->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(sounds);
        const QRect field = sounds->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, sounds);
        QVERIFY2(field.width() >= longest, qPrintable(QStringLiteral("%1 < %2").arg(field.width()).arg(longest)));

        QCheckBox* voice = page->box(5);
        QVERIFY(!voice->geometry().intersects(sounds->geometry()));
        QVERIFY(voice->width() >= voice->sizeHint().width());
        QVERIFY(voice->geometry().right() < page->width());
        QVERIFY(page->geometry().right() < panel->width());
        if (fontScale == 1.0) QCOMPARE(page->width(), 205);  // 3075 twips
    }

    void closingTheCalculatorClosesThePanelFirst() {
        InputPanel* panel = open(3);
        QPointer<InputPanel> watch(panel);
        window_->close();
        QVERIFY(panel->isClosed());
        QTRY_VERIFY(!watch);
    }

    // After 是 and a failed save the panel stays open with its changes, so
    // that the user can try again or drop them; 否 then closes it.
    void aFailedSaveAtCloseKeepsThePanelOpen() {
        InputPanel* panel = open(3);
        QPointer<InputPanel> watch(panel);
        SettingsPages& pages = panel->settingsPages();
        pages.settingsView()->decimalsBar()->setValue(7);
        pages.formulaView()->formulaBox()->setText(QStringLiteral("A*3"));
        emit pages.formulaView()->formulaBox()->textEdited(QStringLiteral("A*3"));
        QVERIFY(dir_->remove());  // the state folder is gone: the save fails

        services_.answer = MessageAnswer::Yes;
        QVERIFY(!panel->close());
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->isClosed());
        QVERIFY(pages.hasUnsavedChanges());
        QCOMPARE(pages.settingsView()->decimalsBar()->value(), 7);
        QCOMPARE(pages.formulaView()->formulaBox()->text(), QStringLiteral("A*3"));
        QCOMPARE(services_.messages.back().icon, MessageIcon::Critical);

        services_.answer = MessageAnswer::No;
        QVERIFY(panel->close());
        QVERIFY(panel->isClosed());
        QTRY_VERIFY(!watch);
    }

    void aSignalLeavesThePanelAlone() {
        InputPanel* panel = open(3);
        window_->runCloseStep(false);
        QVERIFY(!panel->isClosed());
        QVERIFY(services_.messages.empty());
    }
};

}  // namespace lz

QTEST_MAIN(lz::InputPanelTest)
#include "input_panel_test.moc"
