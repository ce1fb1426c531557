#include "window/accessibility.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSizeGrip>

#include "controls/flat_button.h"
#include "controls/flat_button_accessibility.h"
#include "controls/qt_text.h"
#include "dialogs/progress_bar_accessibility.h"
#include "model/accessible_texts.h"
#include "window/calculator_window.h"
#include "window/editor_accessibility.h"
#include "window/editor_view.h"

namespace lz {
namespace {

QAccessibleInterface* programInterface(const QString&, QObject* object) {
    if (auto* view = qobject_cast<EditorView*>(object)) return new EditorAccessible(view);
    if (auto* button = qobject_cast<FlatButton*>(object)) return new FlatButtonAccessible(button);
    if (object && object->isWidgetType()) return progressBarAccessible(object);
    return nullptr;
}

void describe(QWidget* widget, std::u16string_view name, std::u16string_view description = {}) {
    if (!widget) return;
    widget->setAccessibleName(toQString(name));
    if (!description.empty()) widget->setAccessibleDescription(toQString(description));
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(programInterface); }

void describeCalculatorWindow(CalculatorWindow& window) {
    using namespace accessible_texts;
    describe(window.hintLine(), kHintLineName, kHintLineDescription);
    describe(window.verticalBar(), kVerticalBarName, kVerticalBarDescription);
    describe(window.horizontalBar(), kHorizontalBarName, kHorizontalBarDescription);
    describe(window.findChild<QWidget*>(QStringLiteral("Picture2")), kStatusBarName);
    describe(window.findChild<QSizeGrip*>(QStringLiteral("Image1")), kGripName, kGripDescription);
}

}  // namespace lz
