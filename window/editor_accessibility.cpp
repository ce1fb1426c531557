/*
 * Exposes the editor to Qt accessibility as one editable text object, and turns the editor's steps
 * into accessibility events. EditorAccessible reads offsets, spans and geometry from the view's
 * TextAccess record, and sends caret moves, selections and edits back through TextAccess once
 * acceptsChanges allows them. Every offset from a client goes through resolveSpecialOffset before
 * it is used. EditorTextEvents keeps a TextChangeTracker copy of the record and, on each report,
 * turns the differences into insert, remove, update, cursor and selection events.
 */
#include "window/editor_accessibility.h"

#include <QApplication>

#include "controls/qt_text.h"
#include "model/accessible_texts.h"
#include "model/editor_mouse.h"
#include "model/text_access.h"
#include "model/text_boundaries.h"
#include "model/text_geometry.h"
#include "window/editor_view.h"

namespace lz {
namespace {

// Maps Qt's boundary kinds to the model's text units; NoBoundary asks for the whole text.
TextUnit unitOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
        case QAccessible::CharBoundary: return TextUnit::character;
        case QAccessible::WordBoundary: return TextUnit::word;
        case QAccessible::NoBoundary: return TextUnit::whole;
        default: return TextUnit::line;  // every line is one expression: sentence and paragraph alike
    }
}

}  // namespace

EditorAccessible::EditorAccessible(EditorView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

// The widget handed to the base constructor is always the EditorView, so this downcast holds.
EditorView* EditorAccessible::view() const { return static_cast<EditorView*>(widget()); }

// Null before attach and after detach, when the view has no TextAccess; each reader below checks
// for this and answers with an empty span, an empty string or zero.
const StateRecord* EditorAccessible::record() const {
    TextAccess* access = view()->textAccess();
    return access ? &access->record() : nullptr;
}

// A non-null textAccess here also guarantees a non-null record(), which the writers below
// dereference without checking.
bool EditorAccessible::acceptsChanges() const {
    const Editor* editor = view()->editor();
    return view()->textAccess() && view()->isEnabled() && editor && !QApplication::activeModalWidget();
}

// Hands out this object as the text and editable-text interfaces, so Qt clients reach the
// overrides below; any other kind goes to the base class.
void* EditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The fixed name and description are used only when none was set on the widget.
QString EditorAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return toQString(accessible_texts::kEditorName);
    if (type == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return toQString(accessible_texts::kEditorDescription);
    return QAccessibleWidget::text(type);
}

QAccessible::State EditorAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

// There is only one selection: any other index, or a span starting below zero for no selection,
// leaves both offsets at 0.
void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const StateRecord* r = record();
    if (!r || selectionIndex != 0) return;
    const TextSpan span = selectionSpan(*r);
    if (span.start < 0) return;
    *startOffset = span.start;
    *endOffset = span.end;
}

int EditorAccessible::selectionCount() const {
    const StateRecord* r = record();
    return r && selectionSpan(*r).start >= 0 ? 1 : 0;
}

// Adding a selection replaces the single selection at index 0.
void EditorAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0 && acceptsChanges()) view()->textAccess()->unselect();
}

// A refused change is dropped without notice; both ends are resolved before select.
void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0 || !acceptsChanges()) return;
    const StateRecord& r = *record();
    view()->textAccess()->select(resolveSpecialOffset(r, startOffset), resolveSpecialOffset(r, endOffset));
}

int EditorAccessible::cursorPosition() const {
    const StateRecord* r = record();
    return r ? caretTextOffset(*r) : 0;
}

void EditorAccessible::setCursorPosition(int position) {
    if (!acceptsChanges()) return;
    view()->textAccess()->moveCaret(resolveSpecialOffset(*record(), position));
}

QString EditorAccessible::text(int startOffset, int endOffset) const {
    const StateRecord* r = record();
    if (!r) return {};
    return toQString(documentText(*r, resolveSpecialOffset(*r, startOffset), resolveSpecialOffset(*r, endOffset)));
}

// The out-offsets are filled from the span even when it is empty; a span starting below zero gives
// an empty string.
QString EditorAccessible::spanText(const TextSpan& span, int* startOffset, int* endOffset) const {
    *startOffset = span.start;
    *endOffset = span.end;
    if (span.start < 0) return {};
    return toQString(documentText(*record(), span.start, span.end));
}

// Each boundary query resolves the offset, finds the span of the chosen unit before, after or at
// it, and reports it through spanText; without a record it reports an empty span.
QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    const StateRecord* r = record();
    if (!r) return spanText({}, startOffset, endOffset);
    return spanText(spanBefore(*r, resolveSpecialOffset(*r, offset), unitOf(boundaryType)), startOffset, endOffset);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    const StateRecord* r = record();
    if (!r) return spanText({}, startOffset, endOffset);
    return spanText(spanAfter(*r, resolveSpecialOffset(*r, offset), unitOf(boundaryType)), startOffset, endOffset);
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const {
    const StateRecord* r = record();
    if (!r) return spanText({}, startOffset, endOffset);
    return spanText(spanAt(*r, resolveSpecialOffset(*r, offset), unitOf(boundaryType)), startOffset, endOffset);
}

int EditorAccessible::characterCount() const {
    const StateRecord* r = record();
    return r ? documentLength(*r) : 0;
}

// An offset equal to the document length is allowed, so the place just after the last character
// also has a box; the box is worked out in view coordinates from line and column, then moved to
// screen coordinates.
QRect EditorAccessible::characterRect(int offset) const {
    const StateRecord* r = record();
    if (!r) return {};
    offset = resolveSpecialOffset(*r, offset);
    if (offset < 0 || offset > documentLength(*r)) return {};
    const TextPoint point = documentPoint(*r, offset);
    const PixelRect box = lz::characterRect(*r, view()->surface(), point.line, point.column);
    return QRect(view()->mapToGlobal(QPoint(box.left, box.top)), QSize(box.width, box.height));
}

// Takes a screen point; a point outside the view's rectangle, or one falling on a line outside 1
// to kLineCount, gives -1.
int EditorAccessible::offsetAtPoint(const QPoint& point) const {
    const StateRecord* r = record();
    if (!r) return -1;
    const QPoint inside = view()->mapFromGlobal(point);
    if (!view()->rect().contains(inside)) return -1;
    const TextPoint place = pointToText(*r, view()->surface(), inside.x(), inside.y());
    if (place.line < 1 || place.line > kLineCount) return -1;
    return documentOffset(*r, place.line, place.column);
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    if (!acceptsChanges()) return;
    const StateRecord& r = *record();
    view()->textAccess()->scrollTo(resolveSpecialOffset(r, startIndex), resolveSpecialOffset(r, endIndex));
}

// The text carries no attributes: one run over all of it.
QString EditorAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Deleting replaces the range with nothing, and inserting below replaces an empty range at the
// offset, so both become a single replaceText call.
void EditorAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

void EditorAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

// Each edit is a single TextAccess::replace call, with both ends resolved and the text converted
// to UTF-16.
void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (!acceptsChanges()) return;
    const StateRecord& r = *record();
    view()->textAccess()->replace(resolveSpecialOffset(r, startOffset), resolveSpecialOffset(r, endOffset),
                                  text.toStdU16String());
}

// Holds references only, so the view and the record must outlive this object.
EditorTextEvents::EditorTextEvents(EditorView& view, const StateRecord& record) : view_(view), record_(record) {}

void EditorTextEvents::report() {
    // Comparing the text costs every step, long results included: it is done
    // only while an assistive technology listens, which reads the whole text
    // afresh when it starts; the changes are counted from then on.
    if (!QAccessible::isActive()) {
        // Dropping tracking makes the next report, once a listener is back, start over from the
        // current text.
        tracking_ = false;
        return;
    }
    if (!tracking_) {
        tracker_.reset(record_);
        tracking_ = true;
        return;
    }
    // The caret is read once, after the step, so every event of this report carries its final
    // place.
    const int caret = caretTextOffset(record_);
    // update diffs the record against the tracker's copy; each change becomes one event on the
    // view.
    for (const TextEvent& change : tracker_.update(record_)) {
        switch (change.kind) {
            case TextEvent::Kind::inserted: {
                QAccessibleTextInsertEvent event(&view_, change.offset, toQString(change.text));
                event.setCursorPosition(caret);
                QAccessible::updateAccessibility(&event);
                break;
            }
            case TextEvent::Kind::removed: {
                QAccessibleTextRemoveEvent event(&view_, change.offset, toQString(change.removed));
                event.setCursorPosition(caret);
                QAccessible::updateAccessibility(&event);
                break;
            }
            // An update carries both the removed and the inserted text at one offset.
            case TextEvent::Kind::updated: {
                QAccessibleTextUpdateEvent event(&view_, change.offset, toQString(change.removed),
                                                 toQString(change.text));
                event.setCursorPosition(caret);
                QAccessible::updateAccessibility(&event);
                break;
            }
            // The cursor event takes the change's own offset rather than the caret read above.
            case TextEvent::Kind::caretMoved: {
                QAccessibleTextCursorEvent event(&view_, change.offset);
                QAccessible::updateAccessibility(&event);
                break;
            }
            // The change's offset and end are the selection's two ends.
            case TextEvent::Kind::selectionChanged: {
                QAccessibleTextSelectionEvent event(&view_, change.offset, change.end);
                event.setCursorPosition(caret);
                QAccessible::updateAccessibility(&event);
                break;
            }
        }
    }
}

}  // namespace lz
