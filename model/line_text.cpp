/*
 * Works on the record's fixed array of kLineCount lines, numbered from 1: reading and addressing
 * lines, cutting text by 1-based columns, shifting lines with blank fill, folding text for
 * colouring, testing and clearing the selection, and splitting text at CRLF. Line numbers outside
 * 1 to kLineCount give an empty line, null or nothing done rather than touching the array.
 */
#include "model/line_text.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace lz {

std::u16string leftPart(std::u16string_view line, long long n) {
    // n of 0 or less gives nothing; n past the end gives the whole line.
    if (n <= 0) return {};
    return std::u16string(line.substr(0, static_cast<std::size_t>(
                                             std::min<long long>(n, static_cast<long long>(line.size())))));
}

std::u16string_view cutTo(std::u16string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    // A cut that would end on a high surrogate drops it, so a pair is never split: length 3 with a
    // high surrogate at index 2 returns 2 units.
    if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
    return text.substr(0, length);
}

std::u16string partFrom(std::u16string_view line, long long column) {
    // Columns below 1 count as 1; column 3 of "abcde" gives "cde".
    const long long start = std::max<long long>(column, 1) - 1;
    if (start >= static_cast<long long>(line.size())) return {};
    return std::u16string(line.substr(static_cast<std::size_t>(start)));
}

const std::u16string& lineAt(const StateRecord& record, long long n) {
    // A static empty string keeps the returned reference valid for out-of-range lines.
    static const std::u16string empty;
    if (n < 1 || n > kLineCount) return empty;
    return record.lines[static_cast<std::size_t>(n - 1)];
}

std::u16string* lineSlot(StateRecord& record, long long n) {
    if (n < 1 || n > kLineCount) return nullptr;
    return &record.lines[static_cast<std::size_t>(n - 1)];
}

std::span<const std::u16string> linesAbove(const StateRecord& record, long long n) {
    const long long count = std::clamp<long long>(n - 1, 0, kLineCount);
    return std::span<const std::u16string>(record.lines).first(static_cast<std::size_t>(count));
}

namespace {

using LineIterator = std::array<std::u16string, kLineCount>::iterator;

void clearLines(LineIterator first, LineIterator last) {
    std::for_each(first, last, [](std::u16string& line) { line.clear(); });
}

}  // namespace

void moveLinesDown(StateRecord& record, int from, int count) {
    if (count <= 0 || from < 1 || from > kLineCount) return;
    auto& lines = record.lines;
    const auto first = lines.begin() + (from - 1);
    // When the shift reaches past the end, the lines from `from` to the end are cleared.
    if (count >= kLineCount - from + 1) return clearLines(first, lines.end());
    // The ranges overlap with the target further right, so the move runs backward; the count lines
    // at `from` are then blanked.
    std::move_backward(first, lines.end() - count, lines.end());
    clearLines(first, first + count);
}

void moveLinesUp(StateRecord& record, int from, int count) {
    if (count <= 0 || from < 1 || from > kLineCount) return;
    auto& lines = record.lines;
    const auto first = lines.begin() + (from - 1);
    if (count >= kLineCount - from + 1) return clearLines(first, lines.end());
    // The move runs forward here, and the count lines freed at the end are blanked.
    std::move(first + count, lines.end(), first);
    clearLines(lines.end() - count, lines.end());
}

std::u16string foldForColouring(std::u16string_view text) {
    std::u16string out(text);
    for (auto& c : out) {
        // Fullwidth ASCII forms map to their ASCII forms and the ideographic space to a space
        // before upper-casing: "ａ" becomes "a", then "A".
        if (c >= 0xFF01 && c <= 0xFF5E) {
            c = static_cast<char16_t>(c - 0xFF01 + 0x21);
        } else if (c == 0x3000) {
            c = u' ';
        }
        const UChar32 upper = u_toupper(c);
        // The upper-case form is used only when it fits in one non-surrogate unit; otherwise the
        // unit stays.
        if (upper <= 0xFFFF && (upper < 0xD800 || upper > 0xDFFF)) c = static_cast<char16_t>(upper);
    }
    return out;
}

bool hasSelection(const StateRecord& record) {
    // Only the start is tested; the end fields are not looked at.
    return record.selStartColumn >= 1 && record.selStartLine >= 1;
}

int lastLineWithText(const StateRecord& record) {
    int last = kLineCount;
    while (last >= 1 && lineAt(record, last).empty()) --last;
    return last;
}

void forgetSelection(StateRecord& record) {
    record.selStartColumn = record.selStartLine = record.selEndColumn = record.selEndLine = 0;
}

std::vector<std::u16string_view> splitAtLineBreaks(std::u16string_view text) {
    std::vector<std::u16string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto lineBreak = text.find(u"\r\n", start);
        // On the last piece npos - start reaches past the end and substr stops at the end: "a\r\n"
        // gives "a" and "", and empty text gives one empty piece.
        pieces.push_back(text.substr(start, lineBreak - start));
        if (lineBreak == std::u16string_view::npos) return pieces;
        start = lineBreak + 2;
    }
}

}  // namespace lz
