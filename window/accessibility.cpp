#include "window/accessibility.h"

#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QSizeGrip>

#include "controls/accessible_description.h"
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

// The program's own windows made straight from QWidget (the input panel, the
// progress window) are windows to a screen reader, not unnamed fillers.
bool isPlainWindow(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const QMetaObject* type = object ? object->metaObject() : nullptr;
    return widget && widget->isWindow() && type->superClass() == &QWidget::staticMetaObject &&
           QByteArray(type->className()).startsWith("lz::");
}

// Plain frames (the input panel's pages) group controls: panes, where Qt
// would call them frames, which a screen reader takes for windows.
bool isGroupingFrame(QObject* object) {
    if (!qobject_cast<QFrame*>(object)) return false;
    const QMetaObject* type = object->metaObject();
    return type == &QFrame::staticMetaObject ||
           (type->superClass() == &QFrame::staticMetaObject && QByteArray(type->className()).startsWith("lz::"));
}

QAccessibleInterface* programInterface(const QString&, QObject* object) {
    if (auto* view = qobject_cast<EditorView*>(object)) return new EditorAccessible(view);
    if (auto* button = qobject_cast<FlatButton*>(object)) return new FlatButtonAccessible(button);
    if (isPlainWindow(object)) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (isGroupingFrame(object)) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    // The status line under the editor, which a reader's "read status bar"
    // command looks for by its role: the hint line in it tells the result
    // that the line being typed would get.
    if (object && object->objectName() == QLatin1String("Picture2") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    if (object && object->isWidgetType()) return progressBarAccessible(object);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(programInterface); }

void describeCalculatorWindow(CalculatorWindow& window) {
    using namespace accessible_texts;
    describeForAssistiveTechnology(window.hintLine(), kHintLineName, kHintLineDescription);
    describeForAssistiveTechnology(window.verticalBar(), kVerticalBarName, kVerticalBarDescription);
    describeForAssistiveTechnology(window.horizontalBar(), kHorizontalBarName, kHorizontalBarDescription);
    describeForAssistiveTechnology(window.statusLine(), kStatusBarName);
    describeForAssistiveTechnology(window.sizeGrip(), kGripName, kGripDescription);
}

}  // namespace lz
