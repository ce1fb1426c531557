/*
 * Builds the name input dialog as a fixed-width column of prompt, text box and a right-aligned row
 * of 好了 and 取消, and askForName runs it modally. The constructor keeps the dialog on top before it
 * is ever shown and starts a timer whose handler focuses the box and selects its text. apply has
 * to run before exec so the caller's texts are in place when the dialog appears. askForName reads
 * the box only when the dialog is accepted.
 */
#include "dialogs/name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/qt_text.h"
#include "controls/services.h"
#include "controls/twips.h"
#include "model/accessible_texts.h"
#include "model/settings_page_texts.h"

namespace lz {
namespace {

// The timer fires from exec's event loop, once the dialog is up, so the focus is set on a shown
// window.
constexpr int kFocusDelayMs = 10;

}  // namespace

NameDialog::NameDialog(Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("NameDialog"));
    setWindowTitle(toQString(kNameDialogCaption));

    prompt_ = new QLabel(toQString(kNameDialogPrompt), this);
    prompt_->setObjectName(QStringLiteral("Label1"));
    prompt_->setWordWrap(true);
    textBox_ = new QLineEdit(toQString(kNameDialogText), this);
    textBox_->setObjectName(QStringLiteral("Text1"));
    // The prompt calls the box "内容"; a screen reader hears the prompt with it.
    textBox_->setAccessibleName(toQString(accessible_texts::kNameBoxName));
    textBox_->setAccessibleDescription(toQString(kNameDialogPrompt));
    okButton_ = new QPushButton(toQString(kNameDialogOk), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setDefault(true);  // Enter, as the prompt says
    cancelButton_ = new QPushButton(toQString(kNameDialogCancel), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(textBox_);
    layout->addLayout(buttons);
    // Only the width is fixed; the height follows the layout, so a long prompt wraps onto more
    // lines.
    setFixedWidth(twipsToPixels(4800));

    // On top from the start: making a shown dialog topmost would hide it and end its exec.
    services.keepOnTop(this, true);
    // Started here rather than in askForName, so every NameDialog gets the delayed focus.
    focusTimer_ = services.createTimer(true, [this] { focusTextBox(); });
    focusTimer_->start(kFocusDelayMs);
}

NameDialog::~NameDialog() = default;

void NameDialog::apply(const QString& defaultText, const QString& caption, const QString& prompt) {
    // An empty argument keeps the built-in text; apply cannot clear a field.
    if (!defaultText.isEmpty()) textBox_->setText(defaultText);
    if (!caption.isEmpty()) setWindowTitle(caption);
    if (!prompt.isEmpty()) prompt_->setText(prompt);
}

void NameDialog::focusTextBox() {
    // Stopped first, so the focus and selection happen once even if the timer repeats.
    focusTimer_->stop();
    textBox_->setFocus();
    textBox_->selectAll();  // typing replaces the text
}

QString askForName(Services& services, QWidget* owner, const QString& defaultText, const QString& caption,
                const QString& prompt) {
    NameDialog dialog(services, owner);
    dialog.apply(defaultText, caption, prompt);
    // Cancel, Esc and the close box all give an empty text, and so does accepting an empty box, so
    // a caller cannot tell these apart.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textBox()->text();
}

}  // namespace lz
