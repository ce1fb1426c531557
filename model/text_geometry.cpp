#include "model/text_geometry.h"

#include <algorithm>
#include <vector>

#include "model/editor_layout.h"
#include "model/line_text.h"

namespace lz {
namespace {

int lineLength(const StateRecord& record, int line) {
    return static_cast<int>(lineAt(record, line).size());
}

int clampedColumn(const StateRecord& record, int line, long long column) {
    // A column past the line's end lands just after its last character; one below 1 lands on
    // column 1.
    return static_cast<int>(std::clamp<long long>(column, 1, lineLength(record, line) + 1LL));
}

// The top of a line in the area, kept within int for any topLine.
int lineTop(const StateRecord& record, int lineHeight, int line) {
    const long long first = std::max(record.topLine, 1);
    const long long top = static_cast<long long>(lineHeight) * (line - first);
    return static_cast<int>(std::clamp<long long>(top, -(1LL << 29), 1LL << 29));
}

}  // namespace

int documentLength(const StateRecord& record) {
    // 999 breaks join the 1000 lines, empty ones included.
    int length = kLineCount - 1;
    for (const auto& line : record.lines) length += static_cast<int>(line.size());
    return length;
}

int documentOffset(const StateRecord& record, int line, int column) {
    line = std::clamp(line, 1, kLineCount);
    int offset = 0;
    for (int n = 1; n < line; ++n) offset += lineLength(record, n) + 1;
    return offset + clampedColumn(record, line, column) - 1;
}

TextPoint documentPoint(const StateRecord& record, int offset) {
    offset = std::max(offset, 0);
    for (int line = 1; line < kLineCount; ++line) {
        const int length = lineLength(record, line);
        if (offset <= length) return {line, offset + 1};
        offset -= length + 1;
    }
    // Offsets past the text's end land at the end of the last line.
    return {kLineCount, std::min(offset, lineLength(record, kLineCount)) + 1};
}

std::u16string documentText(const StateRecord& record, int start, int end) {
    start = std::max(start, 0);
    end = std::min(end, documentLength(record));
    std::u16string text;
    if (end <= start) return text;
    const TextPoint from = documentPoint(record, start);
    int remaining = end - start;
    int column = from.column;
    for (int line = from.line; remaining > 0 && line <= kLineCount; ++line, column = 1) {
        const std::u16string& whole = lineAt(record, line);
        // column - 1 is at most the line's length, which substr accepts. The count is cut to what
        // the line holds, and the rest of remaining goes to the break and the lines after it.
        const auto part = std::u16string_view(whole).substr(static_cast<std::size_t>(column - 1),
                                                            static_cast<std::size_t>(remaining));
        text += part;
        remaining -= static_cast<int>(part.size());
        if (remaining > 0) {
            text += u'\n';
            --remaining;
        }
    }
    return text;
}

PixelRect caretRect(const StateRecord& record, const EditorSurface& surface, const Composition& composition) {
    const EditorMetrics metrics = editorMetrics(surface);
    const int top = lineTop(record, metrics.lineHeight, record.caretLine);
    return {caretOffset(record, surface, composition) - scrollOffset(record) + 2, top, 1, metrics.lineHeight};
}

PixelRect characterRect(const StateRecord& record, const EditorSurface& surface, int line, int column) {
    const EditorMetrics metrics = editorMetrics(surface);
    const std::u16string& text = lineAt(record, line);
    std::vector<int> widths;
    // widths must end up with text.size() + 1 entries, since before may equal the line's length
    // and before + 1 is read for any character.
    surface.prefixWidths(text, widths);
    const auto before = static_cast<std::size_t>(clampedColumn(record, line, column) - 1);
    const int width = before < text.size() ? widths[before + 1] - widths[before] : 0;
    // Text is drawn three pixels in from the area's left edge.
    return {3 - scrollOffset(record) + widths[before], lineTop(record, metrics.lineHeight, line), width,
            metrics.lineHeight};
}

CaretSurroundings textAroundCaret(const StateRecord& record) {
    CaretSurroundings around;
    around.line = lineAt(record, record.caretLine);
    around.caret = clampedColumn(record, record.caretLine, record.caretColumn) - 1;
    around.anchor = around.caret;
    if (!hasSelection(record)) return around;
    // The selection's end that is not the caret, when it lies on the caret's line.
    const bool caretAtStart = record.selStartLine == record.caretLine && record.selStartColumn == record.caretColumn;
    const int otherLine = caretAtStart ? record.selEndLine : record.selStartLine;
    const int otherColumn = caretAtStart ? record.selEndColumn : record.selStartColumn;
    // When the other end lies on another line, the anchor stays at the caret.
    if (otherLine == record.caretLine) around.anchor = clampedColumn(record, otherLine, otherColumn) - 1;
    return around;
}

}  // namespace lz
