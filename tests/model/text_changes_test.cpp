// What the editor's steps change, as assistive technology is told it: the
// exact text and offset of each change, then the caret, then the selection.
#include <gtest/gtest.h>

#include "model/edit_commands.h"
#include "model/text_access.h"
#include "model/text_changes.h"
#include "model/text_geometry.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

using Kind = TextEvent::Kind;

TextEvent inserted(int offset, std::u16string text) { return {Kind::inserted, offset, std::move(text), {}, 0}; }
TextEvent removed(int offset, std::u16string text) { return {Kind::removed, offset, {}, std::move(text), 0}; }
TextEvent updated(int offset, std::u16string old, std::u16string now) {
    return {Kind::updated, offset, std::move(now), std::move(old), 0};
}
TextEvent caret(int offset) { return {Kind::caretMoved, offset, {}, {}, 0}; }
TextEvent selected(int start, int end) { return {Kind::selectionChanged, start, {}, {}, end}; }
using Events = std::vector<TextEvent>;

// An editor whose every step is followed by a look of the tracker; each look
// is checked to turn the text before it into the text after it.
struct TrackedEditor : EditorFixture {
    TextChangeTracker tracker;
    std::u16string text;
    TextAccess access{state, editor, host};

    TrackedEditor() { start(); }
    void start() {
        tracker.reset(record());
        text = whole();
    }
    std::u16string whole() { return documentText(record(), 0, documentLength(record())); }
    Events changes() {
        Events events = tracker.update(record());
        for (const TextEvent& e : events) {
            if (e.kind == Kind::caretMoved || e.kind == Kind::selectionChanged) continue;
            const auto at = static_cast<std::size_t>(e.offset);
            EXPECT_EQ(text.substr(at, e.removed.size()), e.removed) << "removed text is not what stood there";
            text.replace(at, e.removed.size(), e.text);
        }
        EXPECT_EQ(text, whole()) << "the changes do not lead to the new text";
        return events;
    }
    int length() { return documentLength(record()); }
};

TEST(TextChanges, TypingBackspaceAndEnterAreOneChangeEachThenTheCaret) {
    TrackedEditor e;
    e.type(u"12");
    EXPECT_EQ(e.changes(), (Events{inserted(0, u"12"), caret(2)}));
    e.type(u"+3");
    EXPECT_EQ(e.changes(), (Events{inserted(2, u"＋3"), caret(4)}));
    e.type(u"\b");
    EXPECT_EQ(e.changes(), (Events{removed(3, u"3"), caret(3)}));
    e.type(u"4");
    e.changes();
    e.type(u"\r");
    // "=" and the result in one piece; the caret at the start of the new line.
    EXPECT_EQ(e.changes(), (Events{inserted(4, u"=16"), caret(8)}));
    e.type(u"\r");
    EXPECT_EQ(e.changes(), (Events{}));  // an empty line split: the text stays the same
    EXPECT_EQ(e.changes(), (Events{}));
}

// The text is always 1000 lines: a line that Enter or a paste pushes past
// line 1000 leaves a "\n" at the end, and a joined line gives one back there.
TEST(TextChanges, LinesMovingAtTheEndAreASecondChangeThere) {
    TrackedEditor e;
    e.setLine(1, u"1+2abc");
    e.caretAt(4, 1);
    e.start();
    e.type(u"\r");
    EXPECT_EQ(e.changes(), (Events{inserted(3, u"=3\n"), removed(e.length(), u"\n"), caret(6)}));
    e.type(u"\b");
    EXPECT_EQ(e.changes(), (Events{removed(5, u"\n"), inserted(e.length() - 1, u"\n"), caret(5)}));

    // A full line 1000 pushed out by a paste of two lines.
    e.setLine(1000, u"z");
    e.caretAt(1, 1);
    e.start();
    e.access.replace(0, 0, u"5\n6");
    e.changes();
    EXPECT_EQ(e.line(1000), u"");
}

// Where a character is typed next to an equal one, the change is placed
// where it was typed.
TEST(TextChanges, RepeatedCharactersChangeWhereTheCaretIs) {
    TrackedEditor e;
    e.setLine(1, u"1");
    e.start();
    e.type(u"1");
    EXPECT_EQ(e.changes(), (Events{inserted(0, u"1"), caret(1)}));
    e.caretAt(3, 1);
    EXPECT_EQ(e.changes(), (Events{caret(2)}));
    e.type(u"1");
    EXPECT_EQ(e.changes(), (Events{inserted(2, u"1"), caret(3)}));
    e.type(u"\b");
    EXPECT_EQ(e.changes(), (Events{removed(2, u"1"), caret(2)}));
}

TEST(TextChanges, SelectionAndReplacementByOffsets) {
    TrackedEditor e;
    e.setLine(1, u"1234");
    e.start();
    e.access.select(3, 1);
    EXPECT_EQ(e.changes(), (Events{caret(3), selected(1, 3)}));
    EXPECT_EQ(e.editor.selectedText(), u"23");
    EXPECT_EQ(e.host.hints, 1);

    e.access.replace(1, 3, u"x\ny");
    EXPECT_EQ(e.changes(), (Events{updated(1, u"23", u"x\ny"), removed(e.length(), u"\n"), caret(4), selected(4, 4)}));
    EXPECT_EQ(e.line(1), u"1x");
    EXPECT_EQ(e.line(2), u"y4");
    EXPECT_EQ(e.state.undoRecord.lines[0], u"1234");  // one undoable step

    e.access.moveCaret(1);
    EXPECT_EQ(e.changes(), (Events{caret(1)}));
    e.access.select(2, 2);  // nothing to select
    EXPECT_EQ(e.changes(), (Events{}));
    EXPECT_EQ(e.record().selStartLine, 0);
}

// Undo puts the whole record back: the change is found wherever it lies.
TEST(TextChanges, UndoIsTheReverseChange) {
    TrackedEditor e;
    e.type(u"7*6");
    e.changes();
    e.type(u"\r");
    e.changes();
    e.state.exchangeWithUndo();
    EXPECT_EQ(e.changes(), (Events{removed(3, u"=42"), caret(3)}));
    e.state.exchangeWithUndo();
    EXPECT_EQ(e.changes(), (Events{inserted(3, u"=42"), caret(7)}));
}

}  // namespace
}  // namespace lz::testing
