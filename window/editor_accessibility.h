#pragma once
// The editor as assistive technology sees it: a multi-line editable text
// object over the 1000 lines joined by "\n", with the caret, the selection,
// character, word and line boundaries, character places, and edits made
// through the editor model as one undoable step each.
#include <QAccessibleWidget>

#include "model/text_changes.h"

namespace lz {

class EditorView;

class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(EditorView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    // The caret mark is no child: it is only a picture of the caret.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    EditorView* view() const;
    const StateRecord* record() const;
    // Changes are refused while an evaluation runs or a dialog waits for an answer.
    bool acceptsChanges() const;
    QString spanText(const TextSpan& span, int* startOffset, int* endOffset) const;
};

// Tells assistive technology what each step of the editor changed: the text
// inserted, removed or replaced with its offset, then the caret's move, then
// the selection. Painting and the caret mark's blink tell nothing.
class EditorTextEvents {
public:
    EditorTextEvents(EditorView& view, const StateRecord& record);
    // Sends the changes since the last report.
    void report();

private:
    EditorView& view_;
    const StateRecord& record_;
    TextChangeTracker tracker_;
    bool tracking_ = false;  // the tracker holds the text as last reported
};

}  // namespace lz
