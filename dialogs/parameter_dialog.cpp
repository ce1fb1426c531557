#include "dialogs/parameter_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

#include "controls/services.h"
#include "controls/twips.h"
#include "model/argument_box.h"

namespace lz {
namespace {


}  // namespace

ParameterDialog::ParameterDialog(Services& services, QString parameterRequest, QString& argumentText, QWidget* owner,
                                 const QString& suggestion)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services),
      parameterRequest_(std::move(parameterRequest)),
      argumentText_(argumentText) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("参数输入"));
    setFixedSize(twipsToPixels(2805), twipsToPixels(3675));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label1"));
    heading_->setGeometry(twipsRect(45, 0, 2715, 240));
    countLabel_ = new QLabel(QStringLiteral("现有 0 个参数"), this);
    countLabel_->setObjectName(QStringLiteral("Label2"));
    countLabel_->setGeometry(twipsRect(675, 225, 2715, 240));

    argumentBox_ = new QPlainTextEdit(this);
    argumentBox_->setObjectName(QStringLiteral("Text1"));
    argumentBox_->setGeometry(twipsRect(45, 405, 2715, 2835));
    argumentBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    argumentBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    argumentBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    argumentBox_->setFont(font);
    argumentBox_->installEventFilter(this);
    // Tab goes on to the buttons, as in any dialog: a tab character in an
    // argument would only break it.
    argumentBox_->setTabChangesFocus(true);
    // The heading ("“SIN”需要 1 个参数") names the box for a screen reader.
    heading_->setBuddy(argumentBox_);
    connect(argumentBox_, &QPlainTextEdit::textChanged, this, &ParameterDialog::updateParameterCount);

    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(twipsRect(405, 3300, 690, 315));
    okButton_->setToolTip(QStringLiteral("Ctrl + 回车 或 回车2次"));
    okButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &ParameterDialog::acceptArguments);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(twipsRect(1605, 3300, 690, 315));
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    services_.keepOnTop(this, true);
    // Filled at once rather than a moment after opening, so that keys typed
    // as the dialog appears land after the old arguments and are kept.
    fillArgumentBox(suggestion);
    fitLabelsAndBox();
    const auto touched = [this] { suggestion_ = Suggestion::none; };
    connect(argumentBox_, &QPlainTextEdit::cursorPositionChanged, this, touched);
    connect(argumentBox_, &QPlainTextEdit::textChanged, this, touched);
}

// The twips places put the count label over the top of the box, sized for a
// smaller font than the CJK one; so each label takes its text's height and the
// box starts below them, keeping its bottom edge.
void ParameterDialog::fitLabelsAndBox() {
    const QRect box = twipsRect(45, 405, 2715, 2835);
    const int headingHeight = std::max(heading_->height(), heading_->sizeHint().height());
    heading_->resize(heading_->width(), headingHeight);
    const int countTop = std::max(countLabel_->y(), heading_->geometry().bottom() + 1);
    const int countHeight = std::max(countLabel_->height(), countLabel_->sizeHint().height());
    countLabel_->setGeometry(countLabel_->x(), countTop, countLabel_->width(), countHeight);
    const int boxTop = std::max(box.top(), countLabel_->geometry().bottom() + 1);
    argumentBox_->setGeometry(box.left(), boxTop, box.width(), box.bottom() + 1 - boxTop);
}

ParameterDialog::~ParameterDialog() = default;

std::u16string ParameterDialog::boxText() const {
    return argumentBox_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdU16String();
}

void ParameterDialog::fillArgumentBox(const QString& suggestion) {
    QString box = QString::fromStdU16String(argumentBoxText(argumentText_.toStdU16String()));
    const bool suggested = box.isEmpty() && !suggestion.isEmpty();
    if (suggested) box = suggestion;
    argumentBox_->setPlainText(box.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (suggested) {
        argumentBox_->selectAll();
        suggestion_ = Suggestion::selected;
    } else {
        argumentBox_->moveCursor(QTextCursor::End);
    }
    argumentBox_->setFocus();
    heading_->setText(QString::fromStdU16String(argumentHeading(parameterRequest_.toStdU16String())));
    updateParameterCount();
}

void ParameterDialog::updateParameterCount() {
    countLabel_->setText(QString::fromStdU16String(argumentCountLabel(boxText())));
}

void ParameterDialog::acceptArguments() {
    argumentText_ = QString::fromStdU16String(acceptedArguments(boxText()));
    accept();
}

bool ParameterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != argumentBox_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        acceptArguments();
        return true;
    }
    const Suggestion before = suggestion_;
    // The first Enter takes the suggestion as it stands rather than replacing it.
    if (before == Suggestion::selected) argumentBox_->moveCursor(QTextCursor::End);
    const bool caretAtEnd = argumentBox_->textCursor().atEnd();
    if (enterAccepts(boxText(), caretAtEnd) || (before == Suggestion::taken && caretAtEnd)) {
        acceptArguments();
    } else {
        argumentBox_->insertPlainText(QStringLiteral("\n"));  // a plain line break, also with Shift
        if (before == Suggestion::selected) suggestion_ = Suggestion::taken;
    }
    return true;
}

}  // namespace lz
