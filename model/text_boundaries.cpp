/*
 * Finds the spans of characters, words and lines around an offset into the whole text. It maps the
 * offset to a line and column with documentPoint, and back with documentOffset. spanAt picks the
 * unit. spanBefore and spanAfter each call it twice: once for the unit at the offset, then for the
 * unit just before its start or at its end.
 */
#include "model/text_boundaries.h"

#include <algorithm>

#include "model/calculator_words.h"
#include "model/line_text.h"
#include "model/text_geometry.h"

namespace lz {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

TextSpan characterAt(const StateRecord& record, int offset, int length) {
    if (offset == length) return {length, length};
    const TextPoint point = documentPoint(record, offset);
    const std::u16string& line = lineAt(record, point.line);
    const auto at = static_cast<std::size_t>(point.column - 1);
    if (at >= line.size()) return {offset, offset + 1};  // the line break
    // A pair counts as one character from either of its units. With "a" followed by a pair in
    // units 1 and 2, offset 1 and offset 2 both give {1, 3}.
    if (isHighSurrogate(line[at]) && at + 1 < line.size() && isLowSurrogate(line[at + 1])) {
        return {offset, offset + 2};
    }
    if (isLowSurrogate(line[at]) && at > 0 && isHighSurrogate(line[at - 1])) return {offset - 1, offset + 1};
    return {offset, offset + 1};
}

TextSpan lineSpan(const StateRecord& record, int line) {
    const int start = documentOffset(record, line, 1);
    // Every line but the last owns its trailing "\n", so a first line "ab" spans {0, 3}.
    const int end = start + static_cast<int>(lineAt(record, line).size()) + (line < kLineCount ? 1 : 0);
    return {start, end};
}

TextSpan wordAt(const StateRecord& record, int offset, int length) {
    const TextPoint point = documentPoint(record, offset);
    const std::u16string& line = lineAt(record, point.line);
    const int lineStart = offset - (point.column - 1);
    const int at = point.column - 1;
    if (at >= static_cast<int>(line.size())) {
        if (offset < length) return {offset, offset + 1};  // the line break
        if (line.empty()) return {offset, offset};
    }
    // At the text's end on a non-empty last line, the offset is moved back onto the line's last
    // unit so its last word is found. word.start and word.end count from the line's start.
    const int inLine = std::min(at, static_cast<int>(line.size()) - 1);
    for (const WordSpan& word : calculatorWords(line)) {
        // The first word ending after the unit is taken. An offset between words therefore gives
        // the next word, and one after the last word falls through to an empty span.
        if (inLine < word.end) return {lineStart + word.start, lineStart + word.end};
    }
    return {offset, offset};
}

}  // namespace

TextSpan spanAt(const StateRecord& record, int offset, TextUnit unit) {
    const int length = documentLength(record);
    // Also rejects -1 and -2 when resolveSpecialOffset was not applied first.
    if (offset < 0 || offset > length) return {};
    switch (unit) {
        case TextUnit::character: return characterAt(record, offset, length);
        case TextUnit::word: return wordAt(record, offset, length);
        case TextUnit::line: return lineSpan(record, documentPoint(record, offset).line);
        case TextUnit::whole: return {0, length};
    }
    return {};
}

TextSpan spanBefore(const StateRecord& record, int offset, TextUnit unit) {
    const TextSpan at = spanAt(record, offset, unit);
    // at.start is -1 when there is no span and 0 at the first unit; neither has a unit before it.
    if (at.start <= 0) return {};
    return spanAt(record, at.start - 1, unit);
}

TextSpan spanAfter(const StateRecord& record, int offset, TextUnit unit) {
    const TextSpan at = spanAt(record, offset, unit);
    // A unit that reaches the text's end has nothing after it.
    if (at.start < 0 || at.end >= documentLength(record)) return {};
    return spanAt(record, at.end, unit);
}

int caretTextOffset(const StateRecord& record) {
    return documentOffset(record, record.caretLine, record.caretColumn);
}

TextSpan selectionSpan(const StateRecord& record) {
    if (!hasSelection(record)) return {};
    int start = documentOffset(record, record.selStartLine, record.selStartColumn);
    int end = documentOffset(record, record.selEndLine, record.selEndColumn);
    if (start > end) std::swap(start, end);
    if (start == end) return {};
    return {start, end};
}

int resolveSpecialOffset(const StateRecord& record, int offset) {
    if (offset == -1) return documentLength(record);
    if (offset == -2) return caretTextOffset(record);
    return offset;
}

}  // namespace lz
