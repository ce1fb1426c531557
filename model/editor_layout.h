#pragma once
// What a redraw of the editor puts on the drawing area, computed from the
// record: the metrics, then a list of filled rectangles and coloured text
// runs for the visible lines, the caret mark and the horizontal scroll range.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/editor_ports.h"
#include "model/result_marks.h"
#include "model/state_record.h"
#include "model/text_geometry.h"

namespace lz {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

namespace colours {
inline constexpr Rgb background{255, 255, 255};
inline constexpr Rgb bandFill{233, 243, 250};
inline constexpr Rgb bandOutline{59, 151, 211};
inline constexpr Rgb text{0, 0, 0};
inline constexpr Rgb selectedText{255, 255, 255};
inline constexpr Rgb selectedBackground{0, 112, 158};
inline constexpr Rgb resultText{0, 159, 60};
inline constexpr Rgb resultBackground{255, 255, 100};
inline constexpr Rgb sign{0, 0, 255};
inline constexpr Rgb name{255, 0, 255};
inline constexpr Rgb staleResult{192, 48, 0};  // struck through on the result's background
inline constexpr Rgb preview{128, 128, 128};   // the result before Enter, dimmed
}  // namespace colours

// W, H, d and n of the drawing area.
struct EditorMetrics {
    int textWidth = 0;     // area width - 28 (the vertical bar lies over the area)
    int textHeight = 0;    // area height - 25
    int lineHeight = 1;    // height of "A" x 1.3, rounded
    int visibleLines = 1;  // whole lines in textHeight, at least 1
};
EditorMetrics editorMetrics(const EditorSurface& surface);
// The last line a redraw shows when topLine is the first: topLine +
// visibleLines - 1, but not beyond line 1000.
int lastShownLine(const EditorMetrics& metrics, int topLine);

// Either a rectangle (left, top inclusive; right, bottom exclusive) filled
// with fill and, when outline is set, framed one pixel wide inside its bounds,
// or a text run whose top-left is (left, top), in colour, optionally on a
// background box of width x height pixels and underlined.
struct DrawOp {
    enum class Kind { rectangle, text } kind = Kind::rectangle;
    int left = 0, top = 0, right = 0, bottom = 0;
    Rgb fill;
    std::optional<Rgb> outline;
    std::u16string text;
    Rgb colour;
    std::optional<Rgb> background;
    int width = 0, height = 0;
    bool underline = false;
    bool strikeOut = false;
};

struct CaretMark {
    int x = 0, top = 0, bottom = 0;
};

struct Picture {
    std::vector<DrawOp> ops;
    CaretMark caret;
    int widestLine = 0;         // widest text width among the lines drawn
    int horizontalMaximum = 1;  // (widest - W) / 5 rounded, at least 1
};

// The picture of the record on the surface. The tokens are coloured up to the
// first "=" of a line: operatorTokens mark their first character, function
// tokens their whole length. A composition is drawn at the caret, underlined
// in the ordinary colour (its marked ranges as selected text), and moves the
// rest of the caret's line right. Results marked out of date are struck
// through in a warning colour; the preview is drawn dimmed after the caret's
// line and counts for neither the caret nor the scroll range.
Picture layoutPicture(const StateRecord& record, const std::vector<std::u16string>& operatorTokens,
                      const std::vector<std::u16string>& functionTokens,
                      const EditorSurface& surface, const Composition& composition = {},
                      const ResultMarks* marks = nullptr);

// x of the caret in the line (before the scroll offset), after the
// composition's text up to its cursor.
int caretOffset(const StateRecord& record, const EditorSurface& surface, const Composition& composition = {});
// x of a column in a line: the width of the characters before it.
int textWidthBefore(const StateRecord& record, const EditorSurface& surface, int line, int column);
// The horizontal view offset in pixels, scrollColumn x 5, kept within int
// for any value a damaged state file may hold.
int scrollOffset(const StateRecord& record);

}  // namespace lz
