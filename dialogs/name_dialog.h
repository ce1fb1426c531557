#pragma once
// The name input dialog: a prompt, one text box and the buttons
// 好了 and 取消. askForName shows it modally and returns the text typed, or an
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

    QLabel* prompt() const { return prompt_; }
    QLineEdit* textBox() const { return textBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    void focusTextBox();

    QLabel* prompt_;
    QLineEdit* textBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    std::unique_ptr<Timer> focusTimer_;
};

// Empty on 取消, Esc or the close box.
QString askForName(Services& services, QWidget* owner, const QString& defaultText, const QString& caption,
                const QString& prompt);

}  // namespace lz
