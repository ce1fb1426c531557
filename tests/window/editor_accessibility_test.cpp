// The editor through Qt's accessibility interfaces, as the AT-SPI bridge
// reads it: a multi-line editable text object with character, word and line
// boundaries, caret, selection and places, and the events that each edit
// sends; the blinking caret mark and painting send none.
#include <QAccessible>
#include <QTestAccessibility>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "controls/chinese_fonts.h"
#include "model/menu_table.h"
#include "window/accessibility.h"
#include "window/calculator_menus.h"
#include "window_fixture.h"

namespace lz {
namespace {

// An event of the editor's text, caret or selection, as the test expects it.
struct TextNote {
    QAccessible::Event type;
    int offset;
    QString text;
    bool operator==(const TextNote&) const = default;
};

// QCOMPARE prints a mismatched TextNote through this overload, found beside the type; each break
// in the text is written as \n so that a note prints on one line.
char* toString(const TextNote& note) {
    return QTest::toString(QStringLiteral("%1 at %2 \"%3\"")
                               .arg(qAccessibleEventString(note.type))
                               .arg(note.offset)
                               .arg(QString(note.text).replace(u'\n', QStringLiteral("\\n"))));
}

// These build the notes that the tests expect; the event type goes into the note with the offset
// and text given, and a caret note carries no text.
TextNote inserted(int offset, const QString& text) { return {QAccessible::TextInserted, offset, text}; }
TextNote removed(int offset, const QString& text) { return {QAccessible::TextRemoved, offset, text}; }
TextNote caretAt(int offset) { return {QAccessible::TextCaretMoved, offset, {}}; }

}  // namespace

class EditorAccessibilityTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    // The interface is looked up again on each call and not kept, so each test reads the editor of
    // the window that init made for it.
    QAccessibleInterface* editor() const { return QAccessible::queryAccessibleInterface(view()); }
    QAccessibleTextInterface* text() const { return editor()->textInterface(); }

    // The recorded events of the editor's text, caret and selection; a caret
    // event must carry the caret the interface reports.
    QList<TextNote> takeTextNotes() {
        // Notes are kept in the order the recorder holds the events, and the tests compare that
        // order exactly.
        QList<TextNote> notes;
        for (QAccessibleEvent* event : QTestAccessibility::events()) {
            // Events from other objects, such as the window or the caret mark, are skipped, so
            // only the editor's own notes are compared.
            if (event->object() != view()) continue;
            switch (event->type()) {
                case QAccessible::TextInserted: {
                    auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                    notes.append(inserted(e->changePosition(), e->textInserted()));
                    break;
                }
                case QAccessible::TextRemoved: {
                    auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
                    notes.append(removed(e->changePosition(), e->textRemoved()));
                    break;
                }
                case QAccessible::TextUpdated:
                case QAccessible::TextSelectionChanged:
                    // Updated-text and selection events carry no place, so they are noted with
                    // offset -1 and no text.
                    notes.append({event->type(), -1, {}});
                    break;
                case QAccessible::TextCaretMoved:
                    notes.append(caretAt(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
                    break;
                default:
                    break;
            }
        }
        // Reading clears the recorder, so each call returns only the events since the previous
        // call; a call whose result is dropped just discards what came before.
        QTestAccessibility::clearEvents();
        return notes;
    }

    CalculatorMenus* menus() const { return window_->findChild<CalculatorMenus*>(); }

    // Lines 1 "1+2=3" (offsets 0..5), 2 "一二三点五＋六乘二" (6..15),
    // 3 "Sin30=-0.988" (16..28), 1000 "end" (1025..1028); the caret before 三.
    void fillSample() {
        record().lines[0] = u"1+2=3";
        record().lines[1] = u"一二三点五＋六乘二";
        record().lines[2] = u"Sin30=-0.988";
        record().lines[999] = u"end";
        record().caretLine = 2;
        record().caretColumn = 3;
        view()->editor()->redraw();
    }

private slots:
    void initTestCase() {
        registerChineseFontSubstitutes();
        installAccessibility();
        QTestAccessibility::initialize();
        // Events reach the recorder only while accessibility is on, as a
        // screen reader turns it on; the offscreen platform has no reader.
        QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
        QVERIFY(platform && platform->accessibility());
        platform->accessibility()->setActive(true);
    }

    void init() {
        makeWindow();
        QVERIFY(showActive());
        view()->setFocus();
        QTRY_VERIFY(view()->hasFocus());
        // These record settings are made before the events are cleared, so nothing that setup
        // sends is counted as a test's event.
        record().replaceInput = 0;
        record().keySound = u"没声";
        QTestAccessibility::clearEvents();
    }

    // Each test's window is destroyed here, and init builds a fresh one for the next test.
    void cleanup() { window_.reset(); }

    void theEditorIsAMultiLineEditableText() {
        QAccessibleInterface* iface = editor();
        QVERIFY(iface && iface->isValid());
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("计算区"));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        const QAccessible::State state = iface->state();
        QVERIFY(state.editable && state.multiLine && state.selectableText && state.focusable && state.focused);
        QVERIFY(!state.readOnly);
        QVERIFY(iface->textInterface());
        QVERIFY(iface->editableTextInterface());
        QCOMPARE(iface->childCount(), 0);  // the caret mark is no child
    }

    void boundaries_data() {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // The boundary types go into the table as ints and are cast back in boundaries().
        const int ch = QAccessible::CharBoundary, word = QAccessible::WordBoundary, line = QAccessible::LineBoundary;
        const QString at = QStringLiteral("at"), before = QStringLiteral("before"), after = QStringLiteral("after");
        // The texts are char16_t literals so that the Chinese rows stay UTF-16; an expected start
        // and end of -1 means the interface finds no such text. Offset -1 stands for the end
        // (1028) and -2 for the caret (8); -3 and 1029 find nothing.
        struct Row { const char* name; QString relation; int boundary, offset; const char16_t* text; int start, end; };
        const Row rows[] = {
            {"char at the first line's start", at, ch, 0, u"1", 0, 1},
            {"char at a line's end is its break", at, ch, 5, u"\n", 5, 6},
            {"char in a numeral run", at, ch, 7, u"二", 7, 8},
            {"char of a full-width sign", at, ch, 11, u"＋", 11, 12},
            {"char at the end", at, ch, 1028, u"", 1028, 1028},
            {"char at -1, the end", at, ch, -1, u"", 1028, 1028},
            {"char at -2, the caret", at, ch, -2, u"三", 8, 9},
            {"char past the end", at, ch, 1029, u"", -1, -1},
            {"char at -3", at, ch, -3, u"", -1, -1},
            {"char before the start", before, ch, 0, u"", -1, -1},
            {"char before the end", before, ch, 1028, u"d", 1027, 1028},
            {"char after -2", after, ch, -2, u"点", 9, 10},
            {"char after the last", after, ch, 1027, u"", -1, -1},
            {"word at the first line's start", at, word, 0, u"1", 0, 1},
            {"word at =", at, word, 3, u"=", 3, 4},
            {"word of the result", at, word, 4, u"3", 4, 5},
            {"word at a line's end", at, word, 5, u"\n", 5, 6},
            {"word inside a numeral run", at, word, 8, u"一二三点五", 6, 11},
            {"word of a full-width sign", at, word, 11, u"＋", 11, 12},
            {"word of = with the result's sign", at, word, 22, u"=-", 21, 23},
            {"word of a name", at, word, 17, u"Sin", 16, 19},
            {"word at the end", at, word, 1028, u"end", 1025, 1028},
            {"word at -2", at, word, -2, u"一二三点五", 6, 11},
            {"word before the result", before, word, 4, u"=", 3, 4},
            {"word before a line's start", before, word, 6, u"\n", 5, 6},
            {"word after =", after, word, 3, u"3", 4, 5},
            {"word after a full-width sign", after, word, 11, u"六", 12, 13},
            {"line at the first line's start", at, line, 0, u"1+2=3\n", 0, 6},
            {"line at a line's end", at, line, 5, u"1+2=3\n", 0, 6},
            {"line at a line's start", at, line, 6, u"一二三点五＋六乘二\n", 6, 16},
            {"an empty line", at, line, 29, u"\n", 29, 30},
            {"line at the end", at, line, 1028, u"end", 1025, 1028},
            {"line at -1", at, line, -1, u"end", 1025, 1028},
            {"line before the first", before, line, 0, u"", -1, -1},
            {"line before the second", before, line, 6, u"1+2=3\n", 0, 6},
            {"line before the last", before, line, 1028, u"\n", 1024, 1025},
            {"line after the first", after, line, 0, u"一二三点五＋六乘二\n", 6, 16},
            {"line after the last", after, line, 1028, u"", -1, -1},
        };
        // Each row becomes a data row named by its first field, so a failure names the case.
        for (const Row& r : rows) {
            QTest::newRow(r.name) << r.relation << r.boundary << r.offset << QString::fromUtf16(r.text) << r.start
                                  << r.end;
        }
    }

    void boundaries() {
        QFETCH(QString, relation);
        QFETCH(int, boundary);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        QFETCH(int, start);
        QFETCH(int, end);
        fillSample();
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        // Both start at -9, so a call that leaves an end untouched fails the comparison instead of
        // passing by chance on -1.
        int s = -9, e = -9;
        // Any relation other than "at" or "before" is taken as "after".
        const QString found = relation == u"at"       ? text()->textAtOffset(offset, type, &s, &e)
                              : relation == u"before" ? text()->textBeforeOffset(offset, type, &s, &e)
                                                      : text()->textAfterOffset(offset, type, &s, &e);
        QCOMPARE(found, expected);
        QCOMPARE(s, start);
        QCOMPARE(e, end);
    }

    void textCaretSelectionAndPlaces() {
        fillSample();
        QAccessibleTextInterface* t = text();
        QCOMPARE(t->characterCount(), 1028);
        // Offsets 3 to 8 take "=3", the break at 5, and 一二 at 6 and 7.
        QCOMPARE(t->text(3, 8), QStringLiteral("=3\n一二"));
        QCOMPARE(t->text(1025, -1), QStringLiteral("end"));
        QCOMPARE(t->cursorPosition(), 8);

        t->setSelection(0, 6, 9);
        QCOMPARE(t->selectionCount(), 1);
        int s = 0, e = 0;
        t->selection(0, &s, &e);
        QCOMPARE(s, 6);
        QCOMPARE(e, 9);
        QCOMPARE(view()->editor()->selectedText(), u"一二三");
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
        t->setCursorPosition(1);
        QCOMPARE(record().caretLine, 1);
        QCOMPARE(record().caretColumn, 2);
        QCOMPARE(t->cursorPosition(), 1);

        const QRect two = t->characterRect(2);
        QVERIFY(two.width() > 0 && two.height() > 0);
        // The centre of a character's rectangle maps back to that character, so characterRect and
        // offsetAtPoint agree on coordinates.
        QCOMPARE(t->offsetAtPoint(two.center()), 2);
        QCOMPARE(t->characterRect(5).width(), 0);  // a line break is no drawn character
        // A point above and to the left of the view lies on no character and gives -1.
        QCOMPARE(t->offsetAtPoint(view()->mapToGlobal(QPoint(-5, -5))), -1);

        // Only a top line past 950 is required, not an exact line, and the top line is printed if
        // the check fails.
        t->scrollToSubstring(1025, 1028);
        QVERIFY2(record().topLine > 950, qPrintable(QString::number(record().topLine)));
        QCOMPARE(t->cursorPosition(), 1);  // scrolling leaves the caret
    }

    void editsGoThroughTheEditorAsOneUndoableStep() {
        fillSample();
        QAccessibleEditableTextInterface* edit = editor()->editableTextInterface();
        edit->insertText(5, QStringLiteral("+1"));
        QCOMPARE(line(1), QStringLiteral("1+2=3+1"));
        edit->deleteText(0, 2);
        QCOMPARE(line(1), QStringLiteral("2=3+1"));
        edit->replaceText(0, 1, QStringLiteral("4\n5"));
        QCOMPARE(line(1), QStringLiteral("4"));
        QCOMPARE(line(2), QStringLiteral("5=3+1"));
        QCOMPARE(text()->cursorPosition(), 3);
        // One undo brings back the line as it stood before the replacement, with both of its lines
        // joined again, so the replacement is a single step.
        menus()->run(MenuCommand::undo);
        QCOMPARE(line(1), QStringLiteral("2=3+1"));

        // A disabled window, as while an evaluation runs, takes no edits.
        window_->setEnabled(false);
        edit->insertText(0, QStringLiteral("9"));
        text()->setCursorPosition(4);
        window_->setEnabled(true);
        QCOMPARE(line(1), QStringLiteral("2=3+1"));
        // The caret stays at 0, where the undo left it, so setCursorPosition was ignored too while
        // the window was disabled.
        QCOMPARE(text()->cursorPosition(), 0);
    }

    void eachEditSendsItsTextThenOneCaretEvent() {
        // On the empty editor the typed "1" goes in at offset 0, and the caret moves after it to
        // offset 1.
        QTest::keyClick(view(), Qt::Key_1);
        QCOMPARE(takeTextNotes(), (QList{inserted(0, QStringLiteral("1")), caretAt(1)}));
        QTest::keyClick(view(), Qt::Key_Backspace);
        QCOMPARE(takeTextNotes(), (QList{removed(0, QStringLiteral("1")), caretAt(0)}));
        QTest::keyClicks(view(), QStringLiteral("1+2"));
        // The notes from typing "1+2" are taken only to discard them.
        takeTextNotes();
        QTest::keyClick(view(), Qt::Key_Return);
        QCOMPARE(takeTextNotes(), (QList{inserted(3, QStringLiteral("=3")), caretAt(6)}));
        QCOMPARE(text()->cursorPosition(), 6);

        // Two lines pasted on the empty line 2 push an empty line past line 1000.
        services_.setClipboardText(QStringLiteral("5\n6"));
        menus()->run(MenuCommand::paste);
        // The length is read after the paste, and the break pushed off the end is reported at that
        // length; after the undo the text is three characters shorter, so the break comes back at
        // length - 3.
        const int length = text()->characterCount();
        QCOMPARE(takeTextNotes(),
                 (QList{inserted(6, QStringLiteral("5\n6")), removed(length, QStringLiteral("\n")), caretAt(9)}));
        QCOMPARE(text()->cursorPosition(), 9);
        menus()->run(MenuCommand::undo);
        QCOMPARE(takeTextNotes(),
                 (QList{removed(6, QStringLiteral("5\n6")), inserted(length - 3, QStringLiteral("\n")), caretAt(6)}));
        QCOMPARE(text()->cursorPosition(), 6);
    }

    void theBlinkingCaretMarkAndPaintingSendNothing() {
        // The blink timer is found as the fake timer with interval 300, and it must already be
        // running.
        FakeTimer* blink = timerWithInterval(300);
        QVERIFY(blink && blink->active);
        QTestAccessibility::clearEvents();
        // Each firing flips whether the mark is lit, while the mark widget stays visible
        // throughout.
        for (int i = 0; i < 3; ++i) {
            const bool lit = view()->caretMarkLit();
            blink->fire();
            QCOMPARE(view()->caretMarkLit(), !lit);
            QVERIFY(view()->caretMark()->isVisible());
        }
        // The view and the caret mark are both painted at once, so any event that painting sends
        // would land in the recorder before it is read.
        static_cast<QWidget*>(view())->repaint();
        view()->caretMark()->repaint();
        QStringList sent;
        // Every recorded event is collected, of any object and type, and their names are printed
        // if any were sent.
        for (QAccessibleEvent* event : QTestAccessibility::events()) sent << qAccessibleEventString(event->type());
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(u' ')));
    }
};

}  // namespace lz

QTEST_MAIN(lz::EditorAccessibilityTest)
#include "editor_accessibility_test.moc"
