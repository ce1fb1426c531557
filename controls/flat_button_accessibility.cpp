/*
 * Presents FlatButton to assistive technology: the name is the caption without its access-key "&"
 * unless an accessible name is set, and the accelerator is the caption's access key. A toggle
 * button is reported as checkable, and checked while down. The press action is offered only while
 * the button is enabled and queues click, which checks enabled again when it runs.
 */
#include "controls/flat_button_accessibility.h"

#include <QKeySequence>

#include "controls/flat_button.h"

namespace lz {

QString captionWithoutAccessKey(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Example: "Save && &Quit" becomes "Save & Quit"; a trailing "&" has no character after it
        // and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

FlatButtonAccessible::FlatButtonAccessible(FlatButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

FlatButton* FlatButtonAccessible::button() const { return static_cast<FlatButton*>(widget()); }

QString FlatButtonAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return captionWithoutAccessKey(button()->caption());
    if (type == QAccessible::Accelerator) {
        const QKeySequence key = QKeySequence::mnemonic(button()->caption());
        if (!key.isEmpty()) return key.toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State FlatButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (button()->mode() == FlatButton::Mode::Toggle) {
        s.checkable = true;
        s.checked = button()->isToggledDown();
    }
    return s;
}

QStringList FlatButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // Put first so the press is the first action listed.
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
}

// The click runs after the call returns, as Qt's own buttons do it: what it
// opens (a dialog, a question) must not hold up the screen reader's call.
void FlatButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
    QMetaObject::invokeMethod(button(), &FlatButton::click, Qt::QueuedConnection);
}

QStringList FlatButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName != pressAction()) return QAccessibleWidget::keyBindingsForAction(actionName);
    // Reuses the accelerator text; a caption without an access key gives no binding.
    const QString key = text(QAccessible::Accelerator);
    return key.isEmpty() ? QStringList() : QStringList{key};
}

}  // namespace lz
