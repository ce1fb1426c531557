// The editor area and input methods: the text being composed is drawn at the
// caret, what the input method commits is typed like keys, and the input
// method learns where the caret is, so that its candidate window opens there.
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>

#include <algorithm>
#include <cstdlib>

#include "model/text_geometry.h"
#include "window/editor_view.h"

namespace lz {
namespace {

Composition compositionOf(const QInputMethodEvent& event) {
    Composition composition;
    composition.text = event.preeditString().toStdU16String();
    composition.cursor = static_cast<int>(composition.text.size());
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            composition.cursor = attribute.start;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            // The part being converted comes with a background; the rest is underlined anyway.
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.background().style() != Qt::NoBrush) {
                composition.highlighted.emplace_back(attribute.start, attribute.start + attribute.length);
            }
        }
    }
    return composition;
}

}  // namespace

bool EditorView::composing() const { return editor_ && !editor_->composition().text.empty(); }

void EditorView::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    if (!editor_) return;
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() != 0) {
        editor_->setComposition({});
        editor_->commitInput(commit.toStdU16String(), event->replacementStart(), event->replacementLength());
    }
    editor_->setComposition(compositionOf(*event));
}

QVariant EditorView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (!editor_) return QWidget::inputMethodQuery(query);
    const StateRecord& record = *record_;
    const CaretSurroundings around = textAroundCaret(record);
    const QString line = QString::fromStdU16String(around.line);
    switch (query) {
        case Qt::ImEnabled: return true;
        case Qt::ImReadOnly: return false;
        case Qt::ImCursorRectangle:
        case Qt::ImAnchorRectangle: {
            const PixelRect caret = caretRect(record, surface_, editor_->composition());
            return QRect(caret.left, caret.top, caret.width, caret.height);
        }
        case Qt::ImFont: return surface_.paintFont();
        case Qt::ImCursorPosition: return around.caret;
        case Qt::ImAnchorPosition: return around.anchor;
        case Qt::ImSurroundingText: return line;
        case Qt::ImCurrentSelection:
            return line.mid(std::min(around.caret, around.anchor), std::abs(around.caret - around.anchor));
        case Qt::ImTextBeforeCursor: return line.left(around.caret);
        case Qt::ImTextAfterCursor: return line.mid(around.caret);
        case Qt::ImAbsolutePosition: return documentOffset(record, record.caretLine, record.caretColumn);
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhMultiLine);
        case Qt::ImMaximumTextLength:
            // A character typed at column 1 is always taken; elsewhere the line's limit applies.
            return record.caretColumn > 1 ? QVariant(kMaxTypedLineLength) : QVariant();
        default: return QWidget::inputMethodQuery(query);
    }
}

void EditorView::updateInputMethod(Qt::InputMethodQueries queries) {
    if (hasFocus()) QGuiApplication::inputMethod()->update(queries);
}

// Typing goes on elsewhere: what the input method commits is typed, and what
// it keeps is no longer shown.
void EditorView::finishComposition() {
    if (!composing()) return;
    if (hasFocus()) QGuiApplication::inputMethod()->commit();
    if (!composing()) return;
    editor_->setComposition({});
    if (hasFocus()) QGuiApplication::inputMethod()->reset();
}

// The candidate window stands beside the caret on the screen, so it must
// follow the window when it moves.
bool EditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Move) updateInputMethod(Qt::ImCursorRectangle);
    return QWidget::eventFilter(watched, event);
}

}  // namespace lz
