// Pages 3 and 4 of the input panel against a real calculator window: the
// settings round trip through the state file, the close question, hover
// help, the key sounds, the font dialog, and the formula manager's add,
// rename and delete through the name dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <tuple>

#include "controls/chinese_fonts.h"
#include "controls/flat_button.h"
#include "panel/formula_page.h"
#include "panel/settings_page.h"
#include "panel/settings_pages.h"
#include "window/calculator_window.h"
#include "settings_test_helpers.h"
#include "window/editor_view.h"

namespace lz {

// The settings page and the formula manager driven against a real calculator window through the
// fixture; every test loads the pages fresh and inspects the state file itself to see what was
// saved.
class SettingsPagesTest : public QObject, protected SettingsPagesFixture {
    Q_OBJECT

private:
    QString soundFolder() const { return paths().soundFolder; }

    SettingsPageView* settings() const { return pages_->settingsView(); }
    FormulaPageView* formulas() const { return pages_->formulaView(); }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    // Each test also gets a 声音 subfolder in its new folder, for the key sound files to be written
    // into.
    void init() {
        makeFolder();
        QDir(folder()).mkdir(QStringLiteral("声音"));
    }

    void cleanup() { closePages(); }

    void decimalsSavedChangeTheResultAtOnceAndAfterARestart() {
        openPages();
        // The default record shows 24 decimals, and the save button stays off until something
        // changes.
        QCOMPARE(settings()->decimalsLabel()->text(), QStringLiteral("计算结果的小数点后显示：24位"));
        QVERIFY(!settings()->saveButton()->isEnabled());
        settings()->decimalsBar()->setValue(2);  // as the user's drag sends it
        QCOMPARE(settings()->decimalsLabel()->text(), QStringLiteral("计算结果的小数点后显示：2位"));
        // Any change turns the save button on.
        QVERIFY(settings()->saveButton()->isEnabled());
        // Not saved yet: results keep the old number of decimals.
        QCOMPARE(evaluate(QStringLiteral("10/3")), QStringLiteral("10÷3=3.333333333333333333333333"));
        // While the calculator evaluates, 保存 waits.
        window_->state().setEvaluating(true);
        click(settings()->saveButton());
        // The blocked click left the change pending, so the second click below has something to
        // save.
        QVERIFY(pages_->hasUnsavedChanges());
        window_->state().setEvaluating(false);
        click(settings()->saveButton());
        // A successful save turns the button off again.
        QVERIFY(!settings()->saveButton()->isEnabled());
        // Once saved, the change takes effect at once: 10/3 shows two decimals.
        QCOMPARE(evaluate(QStringLiteral("10/3")), QStringLiteral("10÷3=3.33"));
        QCOMPARE(readStateFile().decimals, 2);

        // Closing and reopening reads the value back from the file: the bar and the results keep
        // 2.
        closePages();
        openPages();
        QCOMPARE(settings()->decimalsBar()->value(), 2);
        QCOMPARE(evaluate(QStringLiteral("10/3")), QStringLiteral("10÷3=3.33"));
    }

    void aStoredZeroIsShownAndBothGroupingFlagsLoadAsTenThousands() {
        openPages();
        // The record is changed directly and then reloaded, as if it had come from a file.
        StateRecord& r = window_->state().record;
        r.decimals = 0;
        r.groupThousands = -1;
        r.groupTenThousands = -1;
        pages_->load();
        // A stored 0 is shown as 0 rather than replaced by a default.
        QCOMPARE(settings()->decimalsLabel()->text(), QStringLiteral("计算结果的小数点后显示：0位"));
        QVERIFY(!settings()->box(0)->isChecked());
        // With both flags set (-1), only ten-thousand grouping (box 1) is shown ticked.
        QVERIFY(settings()->box(1)->isChecked());
        // Loading never counts as a change.
        QVERIFY(!pages_->hasUnsavedChanges());
        // A user's click on 千分割 clears 万分割.
        QTest::mouseClick(settings()->box(0), Qt::LeftButton, {}, QPoint(5, settings()->box(0)->height() / 2));
        QVERIFY(settings()->box(0)->isChecked());
        // The two grouping boxes exclude each other: ticking box 0 clears box 1.
        QVERIFY(!settings()->box(1)->isChecked());
        QVERIFY(pages_->hasUnsavedChanges());
        QCOMPARE(r.groupTenThousands, -1);  // the record waits for 保存
    }

    void closingWithChangesAsksAndNoLeavesTheFileAsItWas() {
        openPages();
        pages_->closeStep(true);  // nothing changed: nothing asked
        QVERIFY(services_.messages.empty());

        // The file's bytes are kept so the No answer can be checked to leave the file exactly as
        // it was.
        const QByteArray before = readAll(stateFile());
        settings()->decimalsBar()->setValue(7);
        settings()->box(2)->click();
        // The faked services answer the close question with No.
        services_.answer = MessageAnswer::No;
        pages_->closeStep(true);
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QCOMPARE(services_.messages[0].text, QStringLiteral("设置已修改，是否要保存设置？"));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Question);
        QCOMPARE(readAll(stateFile()), before);
        // No also leaves the record at its old 24 decimals and drops the pending changes.
        QCOMPARE(window_->state().record.decimals, 24);
        QVERIFY(!pages_->hasUnsavedChanges());

        // A new panel; this time Yes saves.
        pages_->load();
        settings()->decimalsBar()->setValue(8);
        services_.answer = MessageAnswer::Yes;
        // This time the faked answer is Yes, so the close step saves before going on.
        pages_->closeStep(true);
        QCOMPARE(readStateFile().decimals, 8);
        QCOMPARE(readStateFile().copyResult, 0);
    }

    void aFailedSaveKeepsTheChangesAndTheOldSettings() {
        openPages();
        settings()->decimalsBar()->setValue(3);
        // Removing the folder makes the write fail.
        QVERIFY(dir_->remove());
        // saveSettings reports the failure as false and shows a critical message.
        QVERIFY(!pages_->saveSettings());
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QCOMPARE(services_.messages[0].icon, MessageIcon::Critical);
        QVERIFY(settings()->saveButton()->isEnabled());
        QVERIFY(pages_->hasUnsavedChanges());
        // After a failed save the change is still pending and the record keeps its old value of
        // 24.
        QCOMPARE(window_->state().record.decimals, 24);
    }

    void keySoundsAreListedInAnyCaseAndPlayTheRealFile() {
        // Three 键音 files whose extensions differ in case, one .wav that does not start with 键音,
        // and a .txt file.
        for (const char* name : {"键音02.WAV", "键音04.wav", "键音01.WAV", "一.wav", "键音x.txt"}) {
            QFile file(soundFolder() + QString::fromUtf8(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        openPages();
        QComboBox* combo = settings()->keySounds();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        // The list starts with 没声 and then holds only the 键音 .wav files, sorted and with the
        // extension upper-cased; 一.wav and the .txt are left out.
        QCOMPARE(items, (QStringList{QStringLiteral("没声"), QStringLiteral("键音01.WAV"),
                                     QStringLiteral("键音02.WAV"), QStringLiteral("键音04.WAV")}));
        // The stored sound is selected and played once at load.
        QCOMPARE(combo->currentText(), QStringLiteral("键音01.WAV"));
        // The stored name 键音01.WAV finds the file on disk, and the sound plays exactly once during
        // load.
        QCOMPARE(services_.sounds, QStringList{soundFolder() + QStringLiteral("键音01.WAV")});
        QVERIFY(!pages_->hasUnsavedChanges());

        // Emitting activated directly stands in for the user's pick; index 3 is 键音04.WAV.
        combo->activated(3);  // the user's choice
        // The sound played is the file's real name on disk, with its lower-case extension.
        QCOMPARE(services_.sounds.last(), soundFolder() + QStringLiteral("键音04.wav"));
        QVERIFY(pages_->hasUnsavedChanges());
        QVERIFY(pages_->saveSettings());
        // The record stores the name as it is listed, upper-cased.
        QCOMPARE(readStateFile().keySound, std::u16string(u"键音04.WAV"));
        // The calculator's click finds the same file.
        window_->editor()->editor()->keyPress(u'a');
        // A key press in the editor plays the newly saved sound from the same file on disk.
        QCOMPARE(services_.sounds.last(), soundFolder() + QStringLiteral("键音04.wav"));
    }

    void checkBoxesShowTheirHelpWhileHovered() {
        openPages();
        // Each helpRequested carries a help text and an id.
        QSignalSpy help(pages_, &SettingsPages::helpRequested);
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QEvent leave(QEvent::Leave);
        // Each enter and leave pair gives two emissions, so boxes 0, 4 and 5 give six.
        QApplication::sendEvent(settings()->box(0), &enter);
        QApplication::sendEvent(settings()->box(0), &leave);
        QApplication::sendEvent(settings()->box(4), &enter);
        QApplication::sendEvent(settings()->box(4), &leave);
        QApplication::sendEvent(settings()->box(5), &enter);
        QApplication::sendEvent(settings()->box(5), &leave);
        // Moving over a box with a button held shows nothing.
        QMouseEvent held(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(settings()->box(2), &held);
        // A move with a button held emits nothing, so the count stays at six.
        QCOMPARE(help.size(), 6);
        QMouseEvent free(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(settings()->box(2), &free);
        QCOMPARE(help.size(), 7);
        // The free move over box 2 emits, with id "32".
        QCOMPARE(help[6][1].toString(), QStringLiteral("32"));
        QCOMPARE(help[0], (QVariantList{QStringLiteral("计算后的结果，显示为每千(3位数)用“，”分割。"), QStringLiteral("30")}));
        // Leaving a box clears the help with two null strings.
        QCOMPARE(help[1], (QVariantList{QString(), QString()}));
        QCOMPARE(help[2], (QVariantList{QStringLiteral("当按 +-*/^ 按钮时，自动替换成 ＋－×÷＾ "), QStringLiteral("34")}));
        QCOMPARE(help[4][1].toString(), QStringLiteral("35"));
        QVERIFY(help[4][0].toString().isNull());  // the label keeps its text
        QCOMPARE(help[5], (QVariantList{QString(), QString()}));
    }

    void theFontDialogSetsTheEditorFontAtOnceAndAsksNothingAtClose() {
        openPages();
        // The editor's current font is set directly: 14.25 points, bold.
        QFont current(QStringLiteral("宋体"));
        current.setPointSizeF(14.25);
        current.setBold(true);
        window_->editor()->setFont(current);
        QFont chosen(QStringLiteral("黑体"));
        chosen.setPointSizeF(15.5);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        services_.fontAnswer = chosen;
        settings()->fontButton()->click();
        // The dialog is handed the current size as 14.2 and the bold flag.
        QCOMPARE(services_.fontShown.pointSizeF(), 14.2);
        QVERIFY(services_.fontShown.bold());
        const QFont font = window_->editor()->font();
        QCOMPARE(font.family(), QStringLiteral("黑体"));
        // The chosen 15.5 points reads back as a whole pointSize of 16.
        QCOMPARE(font.pointSize(), 16);
        QVERIFY(font.italic());
        QVERIFY(!font.bold());
        // Strikeout from the chosen font is not carried over, and bold is off as in the chosen
        // font.
        QVERIFY(!font.strikeOut());
        pages_->closeStep(true);
        // A font change is applied at once and leaves nothing pending, so the close step asks no
        // question.
        QVERIFY(services_.messages.empty());
    }

    // The record's "宋体" only stands for an installed face, which the dialog
    // shows; accepted as shown, the record's font fields stay as they were.
    void theFontDialogOpensOnTheFaceDrawnAndAcceptedAsShownChangesNothing() {
        openPages();
        // The six font fields of a record, gathered so two records can be compared field by field.
        const auto fontFields = [](const StateRecord& r) {
            return std::tuple(r.fontName, r.fontSize, r.fontBold, r.fontItalic, r.fontStrikethrough, r.fontUnderline);
        };
        const auto before = fontFields(readStateFile());
        QCOMPARE(std::get<0>(before), std::u16string(u"宋体"));
        // The family actually drawn must be an installed CJK face, which the record's "宋体" falls
        // back to.
        const QString drawn = QFontInfo(window_->editor()->font()).family();
        QVERIFY2(drawn.contains(QStringLiteral("CJK")), qPrintable(drawn));

        // The faked dialog returns the font exactly as it was shown.
        services_.fontAcceptedAsShown = true;
        settings()->fontButton()->click();
        QCOMPARE(services_.fontShown.family(), drawn);
        // The dialog opens on the drawn face, at 14.0 points, bold, neither italic nor underlined.
        QCOMPARE(services_.fontShown.pointSizeF(), 14.0);
        QVERIFY(services_.fontShown.bold());
        QVERIFY(!services_.fontShown.italic());
        QVERIFY(!services_.fontShown.underline());
        QVERIFY(window_->saveWindowState(false));
        // The record keeps "宋体" as the name even though the dialog returned the drawn face.
        QVERIFY(fontFields(readStateFile()) == before);

        // A size and a weight picked in the dialog change those fields alone.
        services_.fontAcceptedAsShown = false;
        // The next answer starts from the font the dialog was shown, changing only size and
        // weight.
        QFont picked = services_.fontShown;
        picked.setPointSize(20);
        picked.setBold(false);
        services_.fontAnswer = picked;
        settings()->fontButton()->click();
        QVERIFY(window_->saveWindowState(false));
        auto expected = before;
        std::get<1>(expected) = 20;
        // Only the size (20) and the bold flag (0) differ from the record as first read.
        std::get<2>(expected) = 0;
        QVERIFY(fontFields(readStateFile()) == expected);
    }
};

}  // namespace lz

QTEST_MAIN(lz::SettingsPagesTest)
#include "settings_pages_test.moc"
