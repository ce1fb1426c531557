#pragma once
// What the settings and formula page tests share: reading the state file
// back, a line typed into the calculator, a click on a flat button.
#include <QFile>
#include <QtTest>

#include "controls/flat_button.h"
#include "model/state_file.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline StateRecord readStateFile(const QString& path) {
    StateRecord record;
    const QByteArray bytes = fileBytes(path);
    decodeStateRecord(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), record);
    return record;
}

// Types the expression and Enter into the calculator; returns the line it leaves.
inline QString evaluateLine(CalculatorWindow& window, const QString& expression) {
    Editor* editor = window.editor()->editor();
    for (const QChar c : expression) editor->keyPress(c.unicode());
    editor->keyPress(kEnterKey);
    const StateRecord& r = window.state().record;
    return QString::fromStdU16String(r.lines[static_cast<std::size_t>(r.caretLine - 2)]);
}

inline void clickButton(FlatButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

}  // namespace lz
