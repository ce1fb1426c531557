// The parameter dialog: filling from the argument text, counting, and how
// Enter, Ctrl+Enter, OK and Cancel hand the arguments back.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "dialogs/parameter_dialog.h"
#include "fake_services.h"

namespace lz {

class ParameterDialogTest : public QObject {
    Q_OBJECT

private:
    FakeServices services_;

    // Opens the dialog and returns it as the user first sees it.
    std::unique_ptr<ParameterDialog> open(const QString& request, QString& argumentText,
                                          const QString& suggestion = {}) {
        // Fresh services for each opening, so timers holds only this dialog's timers and
        // letTimersRun fires no earlier one.
        services_ = FakeServices{};
        auto dialog = std::make_unique<ParameterDialog>(services_, request, argumentText, nullptr, suggestion);
        dialog->show();
        // Returns null when the window is never exposed, and the callers QVERIFY the pointer.
        if (!QTest::qWaitForWindowExposed(dialog.get())) return nullptr;
        return dialog;
    }

    // Whatever timers the dialog keeps run out, as if the user waited.
    void letTimersRun() {
        for (FakeTimer* timer : services_.timers) {
            // Only active timers fire, so a timer the dialog already stopped does not run again.
            if (timer->active) timer->fire();
        }
    }

private slots:
    void fillsTheBoxAndTheHeading_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("argumentText");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("count");
        // The parentheses are stripped and each comma-separated argument gets a line of its own.
        QTest::newRow("one") << "SIN,1" << "(30)" << "30" << "“SIN”需要 1 个参数" << "现有 1 个参数";
        QTest::newRow("three") << "WDA,3" << "(1,2,3)" << "1\n2\n3" << "“WDA”需要 3 个参数" << "现有 3 个参数";
        // Inner parentheses are not kept: ((2),3) fills two lines, 2 and 3, and counts 2.
        QTest::newRow("nesting lost") << "DAD,4" << "((2),3)" << "2\n3" << "“DAD”需要 4 个参数" << "现有 2 个参数";
        // The rows show the heading as a range starting at 2 for PJS,10000 and XYZ,12, while SIN,
        // WDA and DAD ask for an exact count.
        QTest::newRow("empty") << "PJS,10000" << "" << "" << "“PJS”需要 2 至 10000 个参数" << "现有 0 个参数";
        // Text without parentheses is still split, and the empty middle argument becomes an empty
        // line that is not counted, so the count is 2.
        QTest::newRow("empty line") << "XYZ,12" << "1,,3" << "1\n\n3" << "“XYZ”需要 2 至 12 个参数" << "现有 2 个参数";
    }

    void fillsTheBoxAndTheHeading() {
        QFETCH(QString, request);
        QFETCH(QString, argumentText);
        QFETCH(QString, box);
        QFETCH(QString, heading);
        QFETCH(QString, count);
        auto dialog = open(request, argumentText);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("参数输入"));
        QCOMPARE(dialog->argumentBox()->toPlainText(), box);
        QCOMPARE(dialog->heading()->text(), heading);
        QCOMPARE(dialog->countLabel()->text(), count);
        // The caret starts at the end and the box has focus, so typing appends to the arguments.
        QVERIFY(dialog->argumentBox()->textCursor().atEnd());
        QVERIFY(dialog->argumentBox()->hasFocus());
    }

    // Sin, Enter and 45 typed at once: the keys that reach the box before any
    // timer could run are kept.
    void textTypedAtOnceIsKept() {
        QString argumentText;
        auto dialog = open(QStringLiteral("SIN,1"), argumentText);
        QVERIFY(dialog);
        // The keys reach the box before the dialog's timers run, and whatever those timers do must
        // keep them.
        QTest::keyClicks(dialog->argumentBox(), QStringLiteral("45"));
        letTimersRun();
        QCOMPARE(dialog->argumentBox()->toPlainText(), QStringLiteral("45"));
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("现有 1 个参数"));
        QTest::keyClick(dialog->argumentBox(), Qt::Key_Return);
        QTest::keyClick(dialog->argumentBox(), Qt::Key_Return);
        // Two Enters after a two-character entry accept and write the argument back inside
        // parentheses.
        QCOMPARE(argumentText, QStringLiteral("(45)"));
    }

    // At the default font the heading, the count label and the box each have
    // room for their text and none covers another.
    void labelsAndBoxLeaveEachOtherRoom() {
        QString argumentText = QStringLiteral("(1)");
        auto dialog = open(QStringLiteral("PJS,10000"), argumentText);
        QVERIFY(dialog);
        const QRect heading = dialog->heading()->geometry();
        const QRect count = dialog->countLabel()->geometry();
        const QRect box = dialog->argumentBox()->geometry();
        // Command1 is the OK button, whose tooltip okAndCancel checks.
        const QRect ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry();
        for (const QLabel* label : {dialog->heading(), dialog->countLabel()}) {
            // Each label must be at least as tall as its size hint, so its text is not clipped.
            QVERIFY2(label->height() >= label->sizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(label->objectName()).arg(label->height()).arg(label->sizeHint().height())));
        }
        // Heading, count label, box and OK button must stand top to bottom without overlapping.
        QVERIFY2(heading.bottom() < count.top(), qPrintable(QStringLiteral("%1 / %2").arg(heading.bottom()).arg(count.top())));
        QVERIFY2(count.bottom() < box.top(), qPrintable(QStringLiteral("%1 / %2").arg(count.bottom()).arg(box.top())));
        QVERIFY(box.bottom() < ok.top());
        QVERIFY(dialog->rect().contains(box));
        // The box must show more than five lines of its own font.
        QVERIFY(box.height() > 5 * dialog->argumentBox()->fontMetrics().height());
    }

    void keysDecideWhenToAccept_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("enters");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("result");
        // The rows show 30 accepted on the second Enter while 5 needs a third, and an Enter that
        // does not accept leaves argumentText at (old).
        QTest::newRow("30, Enter twice") << "30" << 2 << true << "(30)";
        QTest::newRow("30, Enter once") << "30" << 1 << false << "(old)";
        QTest::newRow("5 needs a third Enter") << "5" << 2 << false << "(old)";
        QTest::newRow("5, Enter three times") << "5" << 3 << true << "(5)";
        // An empty box is accepted on the third Enter and writes back empty parentheses.
        QTest::newRow("empty box, third Enter") << "" << 3 << true << "()";
    }

    void keysDecideWhenToAccept() {
        QFETCH(QString, typed);
        QFETCH(int, enters);
        QFETCH(bool, accepted);
        QFETCH(QString, result);
        QString argumentText = QStringLiteral("(old)");
        auto dialog = open(QStringLiteral("SIN,1"), argumentText);
        QVERIFY(dialog);
        // Clears the prefilled (old) so the box holds only the typed text.
        dialog->argumentBox()->clear();
        QTest::keyClicks(dialog->argumentBox(), typed);
        for (int i = 0; i < enters; ++i) QTest::keyClick(dialog->argumentBox(), Qt::Key_Return);
        QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
        QCOMPARE(argumentText, result);
    }

    void ctrlEnterAcceptsAnywhereAndEnterInsideOnlyBreaksTheLine() {
        QString argumentText = QStringLiteral("(1,2)");
        auto dialog = open(QStringLiteral("WDA,3"), argumentText);
        QVERIFY(dialog);
        QPlainTextEdit* box = dialog->argumentBox();
        box->moveCursor(QTextCursor::Start);
        // With the caret at the start, plain Enter and Ctrl+Shift+Enter only insert line breaks
        // before the arguments.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("\n\n\n1\n2"));
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("现有 2 个参数"));
        // Nothing is written back until the dialog is accepted.
        QCOMPARE(argumentText, QStringLiteral("(1,2)"));
        // Ctrl+Enter accepts wherever the caret is, and the three empty lines are dropped from the
        // result.
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(argumentText, QStringLiteral("(1,2)"));  // the same arguments, no empty ones
    }

    // RMB offers the amount above: typing replaces it, Enter twice takes it.
    void aSuggestionFillsOnlyAnEmptyBoxSelected_data() {
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("argumentText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("enters");
        QTest::addColumn<QString>("result");
        QTest::newRow("taken by Enter twice") << "155.5" << "" << "" << 2 << "(155.5)";
        QTest::newRow("a short one too") << "5" << "" << "" << 2 << "(5)";
        QTest::newRow("replaced by typing") << "155.5" << "" << "12" << 2 << "(12)";
        // Existing arguments win: the suggestion is not used and (30) is returned.
        QTest::newRow("old arguments win") << "155.5" << "(30)" << "" << 2 << "(30)";
    }

    void aSuggestionFillsOnlyAnEmptyBoxSelected() {
        QFETCH(QString, suggestion);
        QFETCH(QString, argumentText);
        QFETCH(QString, typed);
        QFETCH(int, enters);
        QFETCH(QString, result);
        auto dialog = open(QStringLiteral("RMB,1"), argumentText, suggestion);
        QVERIFY(dialog);
        QPlainTextEdit* box = dialog->argumentBox();
        // Only an empty argument text shows the suggestion, selected and counted as one argument.
        if (argumentText.isEmpty()) {
            QCOMPARE(box->textCursor().selectedText(), suggestion);
            QCOMPARE(dialog->countLabel()->text(), QStringLiteral("现有 1 个参数"));
        }
        QTest::keyClicks(box, typed);
        for (int i = 0; i < enters; ++i) QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(argumentText, result);
    }

    // Once the caret has moved, a short suggestion follows the usual rule.
    void aShortSuggestionMovedAwayFromNeedsAThirdEnter() {
        QString argumentText;
        auto dialog = open(QStringLiteral("RMB,1"), argumentText, QStringLiteral("5"));
        QVERIFY(dialog);
        QPlainTextEdit* box = dialog->argumentBox();
        QTest::keyClick(box, Qt::Key_Return);
        // Moving the caret up and down ends the suggestion's special case, so the next Enter does
        // not accept and the box is left as 5 with two line breaks after it.
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(box->toPlainText(), QStringLiteral("5\n\n"));
    }

    void aSuggestionLeftByTheCaretIsPlainText() {
        QString argumentText;
        auto dialog = open(QStringLiteral("RMB,1"), argumentText, QStringLiteral("155.5"));
        QVERIFY(dialog);
        QPlainTextEdit* box = dialog->argumentBox();
        // Home drops the selection and puts the caret before the suggestion.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Return);  // a line break before it, as anywhere
        QCOMPARE(box->toPlainText(), QStringLiteral("\n155.5"));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void tabLeavesTheBoxForTheButtons() {
        QString argumentText = QStringLiteral("(2026,1,15)");
        auto dialog = open(QStringLiteral("PJR,3"), argumentText);
        QVERIFY(dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTRY_VERIFY(dialog->argumentBox()->hasFocus());
        // Tab moves the focus instead of inserting a character, so the box text stays as it was.
        QTest::keyClick(dialog->argumentBox(), Qt::Key_Tab);
        QCOMPARE(dialog->argumentBox()->toPlainText(), QStringLiteral("2026\n1\n15"));
        // Polls until the focus has reached the OK button.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->findChild<QPushButton*>(QStringLiteral("Command1")));
    }

    void okAndCancel() {
        QString argumentText = QStringLiteral("(30)");
        auto dialog = open(QStringLiteral("SIN,1"), argumentText);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->argumentBox(), QStringLiteral("5"));
        // Command2 cancels, so the typed 5 is thrown away and argumentText keeps (30).
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(argumentText, QStringLiteral("(30)"));

        // Assigning the new dialog destroys the previous one.
        dialog = open(QStringLiteral("SIN,1"), argumentText);
        dialog->argumentBox()->clear();
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Ctrl + 回车 或 回车2次"));
        ok->click();
        // OK on a cleared box writes back empty parentheses.
        QCOMPARE(argumentText, QStringLiteral("()"));

        argumentText = QStringLiteral("(7)");
        dialog = open(QStringLiteral("SIN,1"), argumentText);
        // Closing the window without accepting leaves argumentText as it was.
        dialog->close();
        QCOMPARE(argumentText, QStringLiteral("(7)"));
    }
};

}  // namespace lz

QTEST_MAIN(lz::ParameterDialogTest)
#include "parameter_dialog_test.moc"
