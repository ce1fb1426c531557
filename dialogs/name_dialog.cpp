#include "dialogs/name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/qt_text.h"
#include "controls/services.h"
#include "controls/twips.h"
#include "model/settings_page_texts.h"

namespace lz {
namespace {

constexpr int kFocusDelayMs = 10;

}  // namespace

NameDialog::NameDialog(Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("NameDialog"));
    setWindowTitle(toQString(kNameDialogCaption));

    label1_ = new QLabel(toQString(kNameDialogPrompt), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    text1_ = new QLineEdit(toQString(kNameDialogText), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    command1_ = new QPushButton(toQString(kNameDialogOk), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);  // Enter, as the prompt says
    command2_ = new QPushButton(toQString(kNameDialogCancel), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(text1_);
    layout->addLayout(buttons);
    setFixedWidth(twipsToPixels(4800));

    // On top from the start: making a shown dialog topmost would hide it and end its exec.
    services.keepOnTop(this, true);
    timer1_ = services.createTimer(true, [this] { focusTextBox(); });
    timer1_->start(kFocusDelayMs);
}

NameDialog::~NameDialog() = default;

void NameDialog::apply(const QString& defaultText, const QString& caption, const QString& prompt) {
    if (!defaultText.isEmpty()) text1_->setText(defaultText);
    if (!caption.isEmpty()) setWindowTitle(caption);
    if (!prompt.isEmpty()) label1_->setText(prompt);
}

void NameDialog::focusTextBox() {
    timer1_->stop();
    text1_->setFocus();
    text1_->selectAll();  // typing replaces the text
}

QString InputBX(Services& services, QWidget* owner, const QString& defaultText, const QString& caption,
                const QString& prompt) {
    NameDialog dialog(services, owner);
    dialog.apply(defaultText, caption, prompt);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textBox()->text();
}

}  // namespace lz
