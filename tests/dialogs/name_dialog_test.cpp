// The name input dialog: its own texts, the arguments that replace them, and
// what askForName returns for 好了, 取消 and Esc.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "dialogs/name_dialog.h"
#include "fake_services.h"

namespace lz {

class NameDialogTest : public QObject {
    Q_OBJECT

private:
    FakeServices services_;

    // Runs askForName and lets answer act on the open dialog.
    QString ask(const QString& defaultText, const QString& caption, const QString& prompt,
                std::function<void(NameDialog&)> answer) {
        // askForName blocks in the dialog's event loop, so this zero-delay timer runs only once
        // the modal dialog is up, and capturing by reference holds because ask has not returned
        // yet.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
            // QVERIFY here returns only from the lambda, but a missing dialog still fails the
            // test.
            QVERIFY(dialog);
            answer(*dialog);
        });
        return askForName(services_, nullptr, defaultText, caption, prompt);
    }

private slots:
    void ownTextsUntilArgumentsReplaceThem() {
        NameDialog dialog(services_, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("数据输入对话框"));
        QCOMPARE(dialog.prompt()->text(),
                 QStringLiteral("请在“内容”框中输入您所需的数据，完成后按“回车”键或单击“好了”按钮，"
                                "如不想输入数据，按“Ees”键或单击“取消”按钮。"));
        QCOMPARE(dialog.textBox()->text(), QStringLiteral("内容"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("好了"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("取消"));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Empty arguments keep the dialog's own texts, and only the non-empty caption replaces the
        // title.
        dialog.apply(QString(), QStringLiteral("输入名称"), QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("输入名称"));
        QCOMPARE(dialog.textBox()->text(), QStringLiteral("内容"));
        dialog.apply(QStringLiteral("Ssa"), QString(), QStringLiteral("名字"));
        QCOMPARE(dialog.textBox()->text(), QStringLiteral("Ssa"));
        QCOMPARE(dialog.prompt()->text(), QStringLiteral("名字"));
        // Shortly after opening the whole text is selected, so typing replaces it.
        services_.timers.back()->fire();
        QCOMPARE(dialog.textBox()->selectedText(), QStringLiteral("Ssa"));
    }

    void inputBxReturnsTheTextOrNothing() {
        // With no default text, 好了 returns the dialog's own box text.
        QCOMPARE(ask(QString(), QString(), QString(), [](NameDialog& d) { d.okButton()->click(); }),
                 QStringLiteral("内容"));
        QCOMPARE(ask(QStringLiteral("Cyc"), QString(), QString(),
                     [](NameDialog& d) {
                         d.textBox()->setText(QStringLiteral("Abc"));
                         QTest::keyClick(d.textBox(), Qt::Key_Return);
                     }),
                 QStringLiteral("Abc"));
        // 取消 gives an empty string even when a default text was passed.
        QCOMPARE(ask(QStringLiteral("Cyc"), QString(), QString(), [](NameDialog& d) { d.cancelButton()->click(); }),
                 QString());
        QCOMPARE(ask(QStringLiteral("Cyc"), QString(), QString(),
                     [](NameDialog& d) { QTest::keyClick(d.textBox(), Qt::Key_Escape); }),
                 QString());
        // Closing the window answers like 取消 and Esc, with an empty string.
        QCOMPARE(ask(QStringLiteral("Cyc"), QString(), QString(), [](NameDialog& d) { d.close(); }), QString());
    }
};

}  // namespace lz

QTEST_MAIN(lz::NameDialogTest)
#include "name_dialog_test.moc"
