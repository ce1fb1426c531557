#pragma once
// Form2, the parameter input dialog: collects a function's arguments one a
// line and on OK writes them, in brackets and joined by ",", into the
// caller's argument text. Cancel and the close box leave that text alone.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lz {

class Services;

class Form2 : public QDialog {
    Q_OBJECT
public:
    // parameterRequest: the name, "," and the most parameters ("SIN,1").
    // argumentText: read when the box is filled, replaced on OK.
    Form2(Services& services, QString parameterRequest, QString& argumentText, QWidget* owner);
    ~Form2() override;

    QLabel* heading() const { return label1_; }
    QLabel* countLabel() const { return label2_; }
    QPlainTextEdit* argumentBox() const { return text1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillArgumentBox();
    void fitLabelsAndBox();
    void updateParameterCount();
    void acceptArguments();
    std::u16string boxText() const;

    Services& services_;
    QString parameterRequest_;
    QString& argumentText_;
    QLabel* label1_;
    QLabel* label2_;
    QPlainTextEdit* text1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

}  // namespace lz
