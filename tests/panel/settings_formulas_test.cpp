// The formula page against a real calculator window: adding, renaming and
// deleting through the name dialog, saving, and the state file read back.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "controls/flat_button.h"
#include "dialogs/name_dialog.h"
#include "settings_test_helpers.h"
#include "panel/formula_page.h"
#include "panel/settings_page.h"
#include "panel/settings_pages.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

// Each test opens fresh pages through the fixture over a real calculator window; init gives each
// test a new folder and empty answer queues, and cleanup drops the pages before the window.
class SettingsFormulasTest : public QObject, protected SettingsPagesFixture {
    Q_OBJECT

private:
    // The faked asker takes answers from the front; once this runs out it returns a null QString,
    // which the page treats as a cancelled dialog, as the third add in
    // refusedNamesAreToldAndChangeNothing shows.
    QStringList answers_;  // the name dialog's answers, in turn
    // One entry is added per question, so a test can check both the default offered (empty on add,
    // the old name on rename) and how many times the dialog was asked.
    QStringList defaults_;  // the default texts it was asked with

    // With fakeDialog the name dialog is replaced by answers_.
    void openPages(bool fakeDialog = true) {
        // The base call creates the window and pages and loads them, so the asker is swapped in
        // only after loading.
        SettingsPagesFixture::openPages();
        // With false the page keeps its real NameDialog, which
        // theRealNameDialogAsksWithItsOwnTexts drives through a timer.
        if (!fakeDialog) return;
        // The lambda captures this, so it must not outlive the test object; closePages in cleanup
        // drops the pages first.
        pages_->setNameAsker([this](const QString& defaultText) {
            defaults_ << defaultText;
            return answers_.isEmpty() ? QString() : answers_.takeFirst();
        });
    }

    FormulaPageView* page() const { return pages_->formulaView(); }
    QListWidget* list() const { return page()->names(); }

    // Reads the row texts top to bottom, so comparisons see the order the list holds after renames
    // and deletes.
    QStringList names() const {
        QStringList n;
        for (int i = 0; i < list()->count(); ++i) n << list()->item(i)->text();
        return n;
    }

    // Clicks the centre of the row's visual rectangle in the viewport, so selection takes the
    // user's mouse path; the row has to be inside the viewport for the click to land.
    void clickRow(int row) {
        const QRect place = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, place.center());
    }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    // Both queues are cleared here so an answer left over from one test can never be taken by the
    // next.
    void init() {
        makeFolder();
        answers_.clear();
        defaults_.clear();
    }

    void cleanup() { closePages(); }

    void anAddedFormulaWorksRightAfterSaving() {
        openPages();
        // The stock formulas fill ten rows; with nothing selected the formula box starts disabled.
        QCOMPARE(list()->count(), 10);
        QVERIFY(!page()->formulaBox()->isEnabled());
        // The surrounding spaces are trimmed, so the row is listed as "Abc".
        answers_ << QStringLiteral(" Abc ");
        click(page()->addButton());
        // Add asks exactly once, with an empty default.
        QCOMPARE(defaults_, QStringList{QString()});
        QCOMPARE(list()->count(), 11);
        // The new row is appended at index 10 and selected, which enables the formula box and the
        // rename button.
        QCOMPARE(list()->currentRow(), 10);
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("Abc"));
        QVERIFY(page()->formulaBox()->isEnabled());
        QVERIFY(page()->renameButton()->isEnabled());
        QCOMPARE(page()->formulaBox()->text(), QString());
        QTest::keyClicks(page()->formulaBox(), QStringLiteral("a*2"));
        QInputMethodEvent chinese;  // typed through the input method
        chinese.setCommitString(QStringLiteral("双倍"));
        QApplication::sendEvent(page()->descriptionBox(), &chinese);
        // The calculator goes on with the saved formulas until 保存.
        QCOMPARE(evaluate(QStringLiteral("Abc5")), QStringLiteral("Abc5=ABC5"));
        QVERIFY(pages_->saveSettings());
        // After saving, Abc5 passes 5 as a to a*2: 5*2 = 10.
        QCOMPARE(evaluate(QStringLiteral("Abc5")), QStringLiteral("Abc5=10"));
        const auto& tokens = window_->state().functionTokens;
        // The new name is added as the last function token, upper-cased to ABC.
        QCOMPARE(QString::fromStdU16String(tokens.back()), QStringLiteral("ABC"));
        const StateRecord saved = readStateFile();
        // Slot 0 stores the formula count as text: ten stock formulas plus Abc gives "11".
        QCOMPARE(saved.formulas[0], std::u16string(u"11"));
        // Each entry is the name, the formula, a '|' and the description run together: "Abc" +
        // "a*2" + "|" + "双倍".
        QCOMPARE(saved.formulas[11], std::u16string(u"Abca*2|双倍"));
    }

    // Typed, then a formula saved, then Ctrl+Z: the typing goes, the formula
    // stays; a second Ctrl+Z brings back the record as saved.
    void anUndoAfterSavingKeepsTheSavedFormula() {
        openPages();
        // The window has to be active for the key clicks sent to the view to reach the calculator.
        QVERIFY(showActive());
        QTest::keyClicks(view(), QStringLiteral("2"));
        answers_ << QStringLiteral("Www");
        click(page()->addButton());
        QTest::keyClicks(page()->formulaBox(), QStringLiteral("a*100"));
        click(pages_->settingsView()->saveButton());
        // The settings page's save button writes the formula page too: the stored count is already
        // 11.
        QCOMPARE(readStateFile().formulas[0], std::u16string(u"11"));
        // A snapshot of the record as it stands right after the save, for the second undo to be
        // compared with.
        const StateRecord saved = record();

        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        // The first undo takes back only the typed "2", and the new formula row stays listed.
        QCOMPARE(line(1), QString());
        QVERIFY(names().contains(QStringLiteral("Www")));
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(record() == saved);
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        // A third undo still leaves Www working: 5 for a in a*100 gives 500.
        QCOMPARE(evaluate(QStringLiteral("Www5")), QStringLiteral("Www5=500"));
        window_->close();
        // Closing the window writes the record; with no description typed the entry ends at the
        // bar.
        QCOMPARE(readStateFile().formulas[11], std::u16string(u"Wwwa*100|"));
    }

    void renameAndDeleteThenSave() {
        openPages();
        clickRow(1);
        // Row 1 is the stock formula Ssb, and clicking it fills the formula box.
        QCOMPARE(page()->formulaBox()->text(), QStringLiteral("a*b*Sin(c*(180/pi))/2"));
        answers_ << QStringLiteral("Xyz");
        click(page()->renameButton());
        // Rename offers the current name as its default.
        QCOMPARE(defaults_, QStringList{QStringLiteral("Ssb")});
        QCOMPARE(list()->item(1)->text(), QStringLiteral("Xyz"));

        clickRow(0);
        click(page()->deleteButton());
        // Deleting row 0 moves Xyz and Spx up by one row.
        QCOMPARE(names().mid(0, 2), (QStringList{QStringLiteral("Xyz"), QStringLiteral("Spx")}));
        QCOMPARE(list()->count(), 9);
        // After a delete no row is selected, so the formula box and the rename and delete buttons
        // all turn off.
        QCOMPARE(list()->currentRow(), -1);
        QVERIFY(!page()->formulaBox()->isEnabled());
        QVERIFY(!page()->renameButton()->isEnabled());
        QVERIFY(!page()->deleteButton()->isEnabled());
        QCOMPARE(page()->formulaBox()->text(), QStringLiteral("a*b/2"));  // still shown
        click(page()->renameButton());  // disabled: nothing is asked
        // The count staying at 1 shows the disabled rename never reached the asker.
        QCOMPARE(defaults_.size(), 1);

        QVERIFY(pages_->saveSettings());
        const StateRecord saved = readStateFile();
        // Nine formulas are left, so the count slot reads "9".
        QCOMPARE(saved.formulas[0], std::u16string(u"9"));
        // A rename changes only the name: the formula and the description, which still says Ssb,
        // are kept.
        QCOMPARE(saved.formulas[1], std::u16string(u"Xyza*b*Sin(c*(180/pi))/2|计算三角形面积，Ssb(底,斜边,角)"));
        // The last stock formula moves from slot 10 into slot 9, leaving slot 10 empty.
        QCOMPARE(saved.formulas[9], std::u16string(u"Syxpi*a^2|计算圆形面积，Ssa(半径)"));
        QCOMPARE(saved.formulas[10], std::u16string());
        // With c = 0, Sin(0) is 0, so 2*3*0/2 gives 0.
        QCOMPARE(evaluate(QStringLiteral("Xyz(2,3,0)")), QStringLiteral("Xyz(2,3,0)=0"));
    }

    void refusedNamesAreToldAndChangeNothing() {
        openPages();
        // A standard function name, a name already listed, then a null answer, which stands for
        // cancel.
        answers_ << QStringLiteral("sin") << QStringLiteral("Stx") << QString();
        click(page()->addButton());
        click(page()->addButton());
        click(page()->addButton());  // cancelled: silent
        // Only the two refused names produce messages; the cancel shows none.
        QCOMPARE(services_.messages.size(), std::size_t(2));
        QCOMPARE(services_.messages[0].text, QStringLiteral("sin\r\n你输入的名字是标准的函数"));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Critical);
        // A taken name gets a message with no icon, quoting the name followed by a space.
        QCOMPARE(services_.messages[1].text, QStringLiteral("“Stx ”已存在,请用其它名字"));
        QCOMPARE(services_.messages[1].icon, MessageIcon::None);
        QCOMPARE(list()->currentRow(), 5);  // the existing Stx is selected
        // The selected existing row shows its own formula.
        QCOMPARE(page()->formulaBox()->text(), QStringLiteral("(a+b)*c/2"));
        QCOMPARE(list()->count(), 10);
        // Refused names add no row and leave nothing waiting to be saved.
        QVERIFY(!pages_->hasUnsavedChanges());
    }

    void doubleClickTypesTheName() {
        openPages();
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
        // typeRequested carries the name to be typed into the calculator.
        QSignalSpy typed(pages_, &SettingsPages::typeRequested);
        const QRect place = list()->visualItemRect(list()->item(6));
        // A double click comes after the press of its first click.
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, place.center());
        // One double click asks exactly once, with the name of row 6.
        QCOMPARE(typed.size(), 1);
        QCOMPARE(typed[0][0].toString(), QStringLiteral("Cyc"));
    }

    void theRealNameDialogAsksWithItsOwnTexts() {
        openPages(false);
        QString caption, shownText;
        // A zero-delay timer runs inside the modal dialog's own event loop once the add click has
        // opened it; there it reads the dialog, fills in a name and presses OK.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            shownText = dialog->textBox()->text();
            dialog->textBox()->setText(QStringLiteral("Qrs"));
            dialog->okButton()->click();
        });
        click(page()->addButton());
        QCOMPARE(caption, QStringLiteral("输入名称"));
        // The real dialog opens with its own text in the box, where the faked asker was given an
        // empty default.
        QCOMPARE(shownText, QStringLiteral("内容"));
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("Qrs"));
        // A name accepted through the real dialog marks the pages as changed.
        QVERIFY(pages_->hasUnsavedChanges());
    }
};

}  // namespace lz

QTEST_MAIN(lz::SettingsFormulasTest)
#include "settings_formulas_test.moc"
