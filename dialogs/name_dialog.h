#pragma once
// 输入对话框, the name input dialog: a prompt, one text box and the buttons
// 好了 and 取消. InputBX shows it modally and returns the text typed, or an
// empty text when the user cancels.
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lz {

class Services;
class Timer;

class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(Services& services, QWidget* owner);
    ~NameDialog() override;

    // Each argument replaces the dialog's own text only when not empty.
    void apply(const QString& defaultText, const QString& caption, const QString& prompt);

    QLabel* prompt() const { return label1_; }          // Label1
    QLineEdit* textBox() const { return text1_; }       // Text1
    QPushButton* okButton() const { return command1_; }      // Command1
    QPushButton* cancelButton() const { return command2_; }  // Command2

private:
    void focusTextBox();

    QLabel* label1_;
    QLineEdit* text1_;
    QPushButton* command1_;
    QPushButton* command2_;
    std::unique_ptr<Timer> timer1_;
};

// Empty on 取消, Esc or the close box.
QString InputBX(Services& services, QWidget* owner, const QString& defaultText, const QString& caption,
                const QString& prompt);

}  // namespace lz
