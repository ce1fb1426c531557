#pragma once
// Where the editor's text lies, for input methods and screen readers: the
// whole text as one string, the 1000 lines joined by "\n" with offsets in
// UTF-16 units (as Qt's own text widgets count them), and the rectangles of
// the caret and of each character in the editor area.
#include <string>
#include <utility>
#include <vector>

#include "model/editor_ports.h"
#include "model/pixel_rect.h"
#include "model/state_record.h"

namespace lz {

struct TextPoint {
    int line = 0;    // may lie outside 1..1000 where a point is off the lines
    int column = 1;  // 1 up to the line's length + 1
    bool operator==(const TextPoint&) const = default;
};

// The length of the whole text: every line's length plus 999 line breaks.
int documentLength(const StateRecord& record);
// The offset of a line and column; the line is clamped to 1..1000 and the
// column to 1..length + 1.
int documentOffset(const StateRecord& record, int line, int column);
// The line and column at an offset clamped to 0..documentLength.
TextPoint documentPoint(const StateRecord& record, int offset);
// The text from start up to end, both clamped; empty when end <= start.
std::u16string documentText(const StateRecord& record, int start, int end);

// Text an input method is composing at the caret. It is drawn there, with
// the rest of the line moved right, and is never part of the record.
struct Composition {
    std::u16string text;
    int cursor = 0;  // the input method's cursor in text, 0..text.size()
    // [start, end) ranges of text the input method marks as being converted.
    std::vector<std::pair<int, int>> highlighted;
    bool operator==(const Composition&) const = default;
};

// The caret mark: one pixel wide, a line high, where the picture draws it:
// after the composition's text up to its cursor.
PixelRect caretRect(const StateRecord& record, const EditorSurface& surface,
                   const Composition& composition = {});
// The character at a line and column: its advance wide (none at or past the
// line's end), a line high. Lines above topLine lie above the area.
PixelRect characterRect(const StateRecord& record, const EditorSurface& surface, int line, int column);

// The caret's line with the caret and the selection's other end in it, as
// 0-based positions; the anchor is the caret when the selection does not
// end on this line.
struct CaretSurroundings {
    std::u16string line;
    int caret = 0;
    int anchor = 0;
    bool operator==(const CaretSurroundings&) const = default;
};
CaretSurroundings textAroundCaret(const StateRecord& record);

}  // namespace lz
