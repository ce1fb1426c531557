/*
 * Gives assistive technology a value-bearing view of the progress window's bar.
 * progressBarAccessible answers only for the bar of a ProgressDialog, and the interface reads its
 * name, value and percentage from the dialog's display on each query, caching nothing.
 */
#include "dialogs/progress_bar_accessibility.h"

#include "controls/qt_text.h"
#include "dialogs/progress_dialog.h"
#include "model/accessible_texts.h"

namespace lz {

ProgressBarAccessible::ProgressBarAccessible(QWidget* bar, const ProgressDialog& dialog)
    : QAccessibleWidget(bar, QAccessible::ProgressBar), dialog_(dialog) {}

void* ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    // This lets queries for the value interface reach the range and current value given below.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ProgressBarAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name) return toQString(accessible_texts::kProgressBarName);
    if (type == QAccessible::Value) return toQString(dialog_.display().percentText());
    return QAccessibleWidget::text(type);
}

// The bar is a disabled widget only so that it takes no clicks.
QAccessible::State ProgressBarAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.disabled = false;
    return s;
}

QVariant ProgressBarAccessible::currentValue() const { return dialog_.display().percent(); }

QAccessibleInterface* progressBarAccessible(QObject* object) {
    const auto* dialog = qobject_cast<const ProgressDialog*>(object->parent());
    // Null for any other object, so Qt falls back to another factory or its default interface.
    if (!dialog || object != dialog->progressBar()) return nullptr;
    return new ProgressBarAccessible(dialog->progressBar(), *dialog);
}

}  // namespace lz
