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

Form2::Form2(Services& services, QString parameterRequest, QString& argumentText, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services),
      parameterRequest_(std::move(parameterRequest)),
      argumentText_(argumentText) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("参数输入"));
    setFixedSize(twipsToPixels(2805), twipsToPixels(3675));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(twipsRect(45, 0, 2715, 240));
    label2_ = new QLabel(QStringLiteral("现有 0 个参数"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(twipsRect(675, 225, 2715, 240));

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(twipsRect(45, 405, 2715, 2835));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    text1_->setFont(font);
    text1_->installEventFilter(this);
    connect(text1_, &QPlainTextEdit::textChanged, this, &Form2::updateParameterCount);

    command1_ = new QPushButton(QStringLiteral("确定"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(405, 3300, 690, 315));
    command1_->setToolTip(QStringLiteral("Ctrl + 回车 或 回车2次"));
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &Form2::acceptArguments);
    command2_ = new QPushButton(QStringLiteral("取消"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(twipsRect(1605, 3300, 690, 315));
    command2_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);

    services_.keepOnTop(this, true);
    // Filled at once rather than a moment after opening, so that keys typed
    // as the dialog appears land after the old arguments and are kept.
    fillArgumentBox();
    fitLabelsAndBox();
}

// The design places the count label over the top of the box; the CJK font is
// taller than the design's, so each label takes its text's height and the box
// starts below them, keeping its bottom edge.
void Form2::fitLabelsAndBox() {
    const QRect box = twipsRect(45, 405, 2715, 2835);
    const int headingHeight = std::max(label1_->height(), label1_->sizeHint().height());
    label1_->resize(label1_->width(), headingHeight);
    const int countTop = std::max(label2_->y(), label1_->geometry().bottom() + 1);
    const int countHeight = std::max(label2_->height(), label2_->sizeHint().height());
    label2_->setGeometry(label2_->x(), countTop, label2_->width(), countHeight);
    const int boxTop = std::max(box.top(), label2_->geometry().bottom() + 1);
    text1_->setGeometry(box.left(), boxTop, box.width(), box.bottom() + 1 - boxTop);
}

Form2::~Form2() = default;

std::u16string Form2::boxText() const {
    return text1_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdU16String();
}

void Form2::fillArgumentBox() {
    QString box = QString::fromStdU16String(argumentBoxText(argumentText_.toStdU16String()));
    text1_->setPlainText(box.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text1_->moveCursor(QTextCursor::End);
    text1_->setFocus();
    label1_->setText(QString::fromStdU16String(argumentHeading(parameterRequest_.toStdU16String())));
    updateParameterCount();
}

void Form2::updateParameterCount() {
    label2_->setText(QString::fromStdU16String(argumentCountLabel(boxText())));
}

void Form2::acceptArguments() {
    argumentText_ = QString::fromStdU16String(acceptedArguments(boxText()));
    accept();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text1_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        acceptArguments();
        return true;
    }
    const bool caretAtEnd = text1_->textCursor().atEnd();
    if (enterAccepts(boxText(), caretAtEnd)) {
        acceptArguments();
    } else {
        text1_->insertPlainText(QStringLiteral("\n"));  // a plain line break, also with Shift
    }
    return true;
}

}  // namespace lz
