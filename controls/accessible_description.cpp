/*
 * Hands a widget's accessible name and description to Qt as QStrings.
 */
#include "controls/accessible_description.h"

#include <QWidget>

#include "controls/qt_text.h"

namespace lz {

void describeForAssistiveTechnology(QWidget* widget, std::u16string_view name, std::u16string_view description) {
    if (widget == nullptr) return;
    // An empty text leaves the widget's current value unchanged rather than clearing it.
    if (!name.empty()) widget->setAccessibleName(toQString(name));
    if (!description.empty()) widget->setAccessibleDescription(toQString(description));
}

}  // namespace lz
