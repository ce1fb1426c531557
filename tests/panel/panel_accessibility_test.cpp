// The input panel through Qt's accessibility interfaces: spoken names and
// help texts of the keys, flat buttons as push buttons with a press action,
// the labels of lists, boxes and bars, and the keyboard's reach.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "controls/flat_button.h"
#include "model/panel_texts.h"
#include "panel/input_panel.h"
#include "panel/panel_opener.h"
#include "panel/settings_page.h"
#include "panel/settings_pages.h"
#include "window/accessibility.h"
#include "window/calculator_menus.h"
#include "window_fixture.h"

namespace lz {

// Drives the input panel only through QAccessible interfaces, as a screen reader would, so each
// check reads roles, names, descriptions, states and relations rather than widget properties.
class PanelAccessibilityTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // Set afresh by each init to the panel of that test's window; it is not used after cleanup,
    // which destroys the window.
    InputPanel* panel_ = nullptr;

    // Looks the interface up through the factories that installAccessibility registered in
    // initTestCase.
    static QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // Checks that the control offers the press action before invoking it, so a control that lacks
    // the action fails here rather than silently doing nothing.
    static void press(QObject* object) {
        QAccessibleActionInterface* actions = accessible(object)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

private slots:
    // Both are process-wide and run once, before any window exists, so every later window gets the
    // Chinese font substitutes and the accessibility factories.
    void initTestCase() {
        registerChineseFontSubstitutes();
        installAccessibility();
    }

    // Each test starts with the panel open on page 3, the settings page;
    // pageButtonsArePushButtonsThatPress relies on that when it expects page 3's button to be
    // checked.
    void init() {
        makeWindow();
        attachInputPanel(*window_, services_);
        QVERIFY(showActive());
        record().keySound = u"没声";
        window_->showInputPanel(3);
        panel_ = openInputPanel(*window_);
        QVERIFY(panel_);
    }

    // Resetting the window also takes down the panel, which the panel tests show is parented to
    // the window.
    void cleanup() { window_.reset(); }

    void keypadKeysHaveSpokenNamesAndPress() {
        // Pairs each keypad index with its expected spoken name; keys 1 to 8 are left out of the
        // table.
        struct Key { int index; const char16_t* name; } keys[] = {
            {0, u"0"}, {9, u"9"}, {10, u"退格"}, {11, u"小数点"}, {12, u"加"}, {13, u"减"}, {14, u"乘"},
            {15, u"除"}, {16, u"左括号"}, {17, u"右括号"}, {18, u"乘方"}, {19, u"等于"},
        };
        for (const Key& key : keys) {
            QAccessibleInterface* iface = accessible(panel_->keypadKey(key.index));
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf16(key.name));
            // The help is built from the entry's data and size, so it is compared as an exact
            // length rather than read up to a terminator.
            QCOMPARE(iface->text(QAccessible::Description),
                     QString::fromUtf16(panel_texts::keypadKeys[static_cast<std::size_t>(key.index)].help.data(),
                                        static_cast<qsizetype>(panel_texts::keypadKeys[static_cast<std::size_t>(key.index)].help.size())));
            // NoFocus keeps the keys out of the Tab chain, which tabReachesTheSettingsPage checks
            // from the other side.
            QCOMPARE(panel_->keypadKey(key.index)->focusPolicy(), Qt::NoFocus);  // out of the Tab order
        }
        // Pressed through the screen reader on a page not on show.
        press(panel_->keypadKey(1));
        // Pressing key 1 and then key 12 types "1＋", the full-width plus being what key 12 puts in
        // the editor.
        press(panel_->keypadKey(12));
        // A retrying compare, because the press action may be delivered only after doAction
        // returns.
        QTRY_COMPARE(line(1), QStringLiteral("1＋"));
    }

    void functionButtonsKeepTheirNamesWithTheFirstPieceOfHelp() {
        // Only the first piece of each function's help is expected as the description, so longer
        // help texts are checked with startsWith.
        QAccessibleInterface* sin = accessible(panel_->functionButton(0));
        QCOMPARE(sin->text(QAccessible::Name), QStringLiteral("Sin"));
        QCOMPARE(sin->text(QAccessible::Description), QStringLiteral("格式：Sin(X)或SinX(不区分大小写)"));
        QCOMPARE(accessible(panel_->functionButton(13))->text(QAccessible::Description),
                 QStringLiteral("计算某日是星期几，必需提供正确的日期，年月日用逗号割开。"));
        QCOMPARE(panel_->functionButton(0)->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* rmb = accessible(panel_->functionButton(26));
        QCOMPARE(rmb->text(QAccessible::Name), QStringLiteral("Rmb"));
        QVERIFY(rmb->text(QAccessible::Description).startsWith(QStringLiteral("人民币大写金额")));
        QCOMPARE(accessible(panel_->functionButton(27))->text(QAccessible::Name), QStringLiteral("Pjr"));
        QAccessibleInterface* total = accessible(panel_->functionButton(28));
        QCOMPARE(total->text(QAccessible::Name), QStringLiteral("合计"));
        QVERIFY(total->text(QAccessible::Description).startsWith(QStringLiteral("合计上方各行的金额")));
    }

    // The two buttons captioned 函数 are told apart by their pages' help.
    void pageButtonsArePushButtonsThatPress() {
        // Buttons 1 and 4 share the name 函数, so only their descriptions tell them apart.
        QAccessibleInterface* functions = accessible(panel_->pageButton(1));
        QAccessibleInterface* formulas = accessible(panel_->pageButton(4));
        QCOMPARE(functions->role(), QAccessible::Button);
        QCOMPARE(functions->text(QAccessible::Name), QStringLiteral("函数"));
        QCOMPARE(formulas->text(QAccessible::Name), QStringLiteral("函数"));
        QCOMPARE(functions->text(QAccessible::Description), QStringLiteral("打开标准的函数和常数页面"));
        QVERIFY(formulas->text(QAccessible::Description).startsWith(QStringLiteral("打开自定函数页面")));
        // Checked mirrors FlatButton's Down position for the page on show, here page 3 from init.
        QVERIFY(accessible(panel_->pageButton(3))->state().checked);
        QVERIFY(!accessible(panel_->pageButton(0))->state().checked);

        press(panel_->pageButton(0));
        // Right after the press the page is still 3; the switch only happens once events are
        // processed, which QTRY_COMPARE waits for.
        QCOMPARE(panel_->currentPage(), 3);  // the click runs after the call returns
        QTRY_COMPARE(panel_->currentPage(), 0);
        QVERIFY(accessible(panel_->pageButton(0))->state().checked);
        QCOMPARE(accessible(panel_->page(0))->text(QAccessible::Name), QStringLiteral("标准"));
        QCOMPARE(accessible(panel_->page(0))->role(), QAccessible::Pane);  // not a frame, which reads as a window
        QCOMPARE(accessible(panel_->page(3))->role(), QAccessible::Pane);
        QCOMPARE(accessible(panel_->page(4))->text(QAccessible::Name), QStringLiteral("自定函数"));
    }

    void listsBoxesAndBarsAreLabelled() {
        // The panel reports itself as a named window, whose name is its title 输入.
        QCOMPARE(accessible(panel_)->role(), QAccessible::Window);  // not an unnamed filler
        QCOMPARE(accessible(panel_)->text(QAccessible::Name), QStringLiteral("输入"));
        // The edit menu is reached through the window's CalculatorMenus child and must read as a
        // popup menu.
        QCOMPARE(accessible(window_->findChild<CalculatorMenus*>()->editMenu())->role(), QAccessible::PopupMenu);
        QCOMPARE(accessible(panel_->unitList())->text(QAccessible::Name), QStringLiteral("计量单位表"));
        const SettingsPageView& settings = *panel_->settingsPages().settingsView();
        // The combo box's name is its current item; its label comes as a relation.
        const auto labels = accessible(settings.keySounds())->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("键音："));
        QCOMPARE(accessible(settings.decimalsBar())->text(QAccessible::Name), QStringLiteral("小数位数"));
        QCOMPARE(accessible(settings.saveButton())->text(QAccessible::Name), QStringLiteral("保存"));
        QVERIFY(!accessible(settings.box(0))->text(QAccessible::Description).isEmpty());
        QCOMPARE(accessible(window_->hintLine())->text(QAccessible::Name), QStringLiteral("提示行"));
        QCOMPARE(accessible(window_->verticalBar())->text(QAccessible::Name), QStringLiteral("垂直滚动条"));
    }

    // In the settings page the keyboard goes from control to control with
    // Tab, and never to a key or function button of the other pages.
    void tabReachesTheSettingsPage() {
        // The panel must be the active window first, or Tab presses would move focus around the
        // calculator instead.
        panel_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel_));
        const SettingsPageView& settings = *panel_->settingsPages().settingsView();
        settings.box(0)->setFocus();
        QTRY_VERIFY(settings.box(0)->hasFocus());
        QSet<QWidget*> reached;
        // Twelve Tab presses, each new focus widget collected; only which controls are reached is
        // checked, not their order.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QVERIFY(reached.contains(settings.decimalsBar()));
        QVERIFY(reached.contains(settings.keySounds()));
        QVERIFY(reached.contains(settings.box(5)));
        QVERIFY(reached.contains(settings.fontButton()));
        // Indices 0 to 19 cover every keypad key; none of them may appear among the focused
        // widgets.
        for (int i = 0; i < 20; ++i) QVERIFY(!reached.contains(panel_->keypadKey(i)));
    }
};

}  // namespace lz

// QTEST_MAIN creates the application object and runs each private slot, calling init before each
// test and cleanup after it.
QTEST_MAIN(lz::PanelAccessibilityTest)
#include "panel_accessibility_test.moc"
