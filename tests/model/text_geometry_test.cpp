// The editor's text as one string, and where its caret and characters lie.
#include <gtest/gtest.h>

#include "model/text_geometry.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Lines 1 "12+3", 2 empty, 3 "三加五", 1000 "end": offsets 0..3, 5, 6..8, then
// line 1000 starts after 996 more breaks.
StateRecord sampleRecord() {
    StateRecord r;
    r.lines[0] = u"12+3";
    r.lines[2] = u"三加五";
    r.lines[999] = u"end";
    r.topLine = r.caretLine = r.caretColumn = 1;
    return r;
}

TEST(DocumentText, OffsetsRunOverLinesJoinedByBreaks) {
    const StateRecord r = sampleRecord();
    EXPECT_EQ(documentLength(r), 4 + 3 + 3 + 999);
    const int line1000 = 4 + 1 + 1 + 3 + 1 + 996;
    struct Case { int line, column, offset; } cases[] = {
        {1, 1, 0}, {1, 5, 4}, {1, 99, 4}, {2, 1, 5}, {3, 1, 6}, {3, 3, 8}, {3, 4, 9},
        {0, 1, 0}, {-5, 3, 2}, {1000, 1, line1000}, {1000, 4, line1000 + 3}, {1001, 9, line1000 + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.line << ":" << c.column);
        EXPECT_EQ(documentOffset(r, c.line, c.column), c.offset);
        const TextPoint back = documentPoint(r, c.offset);
        EXPECT_EQ(documentOffset(r, back.line, back.column), c.offset);
    }
    EXPECT_EQ(documentPoint(r, 4), (TextPoint{1, 5}));
    EXPECT_EQ(documentPoint(r, 5), (TextPoint{2, 1}));
    EXPECT_EQ(documentPoint(r, -2), (TextPoint{1, 1}));
    EXPECT_EQ(documentPoint(r, 1 << 30), (TextPoint{1000, 4}));
}

// The end offset is excluded. The start clamps up to 0 and the end down to the length, and a start
// at or past the end gives empty text.
TEST(DocumentText, RangesCrossLineBreaksAndClamp) {
    const StateRecord r = sampleRecord();
    EXPECT_EQ(documentText(r, 0, 4), u"12+3");
    EXPECT_EQ(documentText(r, 2, 8), u"+3\n\n三加");
    EXPECT_EQ(documentText(r, 4, 6), u"\n\n");
    EXPECT_EQ(documentText(r, -3, 2), u"12");
    EXPECT_EQ(documentText(r, 5, 5), u"");
    EXPECT_EQ(documentText(r, 7, 3), u"");
    const int length = documentLength(r);
    EXPECT_EQ(documentText(r, length - 4, length + 10), u"\nend");
    EXPECT_EQ(documentText(r, 0, length).size(), static_cast<std::size_t>(length));
}

// Characters are 10 px wide and lines 21 px high; text starts 3 px in and the
// caret mark 2 px in.
TEST(AreaGeometry, CaretAndCharactersFollowScrolling) {
    FixedWidthSurface surface;
    StateRecord r = sampleRecord();
    struct Case { int topLine, scrollColumn, caretLine, caretColumn; PixelRect caret; } cases[] = {
        {1, 0, 1, 1, {2, 0, 1, 21}},
        {1, 0, 1, 3, {22, 0, 1, 21}},
        {1, 0, 3, 9, {32, 42, 1, 21}},  // past the end: after the last character
        {2, 0, 5, 1, {2, 63, 1, 21}},
        {1, 2, 1, 3, {12, 0, 1, 21}},
    };
    for (const auto& c : cases) {
        r.topLine = c.topLine;
        r.scrollColumn = c.scrollColumn;
        r.caretLine = c.caretLine;
        r.caretColumn = c.caretColumn;
        EXPECT_EQ(caretRect(r, surface), c.caret);
    }
    r.topLine = 2;
    r.scrollColumn = 1;
    EXPECT_EQ(characterRect(r, surface, 3, 2), (PixelRect{3 - 5 + 10, 21, 10, 21}));
    EXPECT_EQ(characterRect(r, surface, 3, 4), (PixelRect{3 - 5 + 30, 21, 0, 21}));
    EXPECT_EQ(characterRect(r, surface, 1, 1), (PixelRect{-2, -21, 10, 21}));
}

// The drawn caret mark and caretRect must agree, so that what is drawn and what assistive
// technology is told match.
TEST(AreaGeometry, PictureDrawsTheCaretMarkAtTheCaretRect) {
    EditorFixture f;
    f.setLine(4, u"1+1=2");
    f.caretAt(3, 4);
    f.editor.redraw();
    const PixelRect caret = caretRect(f.record(), f.surface);
    EXPECT_EQ(f.editor.picture().caret.x, caret.left);
    EXPECT_EQ(f.editor.picture().caret.top, caret.top);
    EXPECT_EQ(f.editor.picture().caret.bottom, caret.top + caret.height);
}

// The result holds the line's text, the caret as a 0-based index, and the anchor of a selection on
// that line. Without a selection the anchor equals the caret, and column 40 clamps to the line's
// length, 3.
TEST(CaretSurroundings, LineCaretAndAnchor) {
    StateRecord r = sampleRecord();
    r.caretLine = 3;
    r.caretColumn = 3;
    EXPECT_EQ(textAroundCaret(r), (CaretSurroundings{u"三加五", 2, 2}));
    r.caretColumn = 40;
    EXPECT_EQ(textAroundCaret(r).caret, 3);
    // A selection on the caret's line, caret at either end.
    r.selStartLine = r.selEndLine = 3;
    r.selStartColumn = 1;
    r.selEndColumn = 3;
    r.caretColumn = 3;
    // The anchor is the selection's other end: with the caret at column 3 it is index 0, and with
    // the caret at column 1 it is index 2.
    EXPECT_EQ(textAroundCaret(r), (CaretSurroundings{u"三加五", 2, 0}));
    r.caretColumn = 1;
    EXPECT_EQ(textAroundCaret(r), (CaretSurroundings{u"三加五", 0, 2}));
    // The other end on another line: no anchor in this line.
    r.selStartLine = 1;
    r.caretColumn = 3;
    EXPECT_EQ(textAroundCaret(r), (CaretSurroundings{u"三加五", 2, 2}));
}

}  // namespace
}  // namespace lz::testing
