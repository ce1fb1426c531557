#pragma once
// The parameter input dialog: collects a function's arguments one a
// line and on OK writes them, in brackets and joined by ",", into the
// caller's argument text. Cancel and the close box leave that text alone.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lz {

class Services;

class ParameterDialog : public QDialog {
    Q_OBJECT
public:
    // parameterRequest: the name, "," and the most parameters ("SIN,1").
    // argumentText: read when the box is filled, replaced on OK.
    // suggestion: put into an empty box, selected, so that typing replaces it
    // and Enter twice takes it.
    ParameterDialog(Services& services, QString parameterRequest, QString& argumentText, QWidget* owner,
                    const QString& suggestion = {});
    ~ParameterDialog() override;

    QLabel* heading() const { return heading_; }
    QLabel* countLabel() const { return countLabel_; }
    QPlainTextEdit* argumentBox() const { return argumentBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillArgumentBox(const QString& suggestion);
    void fitLabelsAndBox();
    void updateParameterCount();
    void acceptArguments();
    std::u16string boxText() const;

    Services& services_;
    QString parameterRequest_;
    QString& argumentText_;
    QLabel* heading_;
    QLabel* countLabel_;
    QPlainTextEdit* argumentBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    // The suggestion as filled in, all selected; then taken by a first Enter,
    // so that the second accepts however short it is. Any other key or click
    // makes the box ordinary text.
    enum class Suggestion { none, selected, taken };
    Suggestion suggestion_ = Suggestion::none;
};

}  // namespace lz
