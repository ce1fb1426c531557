/*
 * Turns sheet lines into printed pages. printedLines drops the trailing empty lines, and wrapLine
 * breaks a line by measured character advances. layOutPages packs those pieces into pages of a
 * fixed line count, then gives every page the same header and its own numbered footer.
 */
#include "model/page_layout.h"

#include <algorithm>
#include <string>

namespace lz {
namespace {

constexpr std::u16string_view kProgramName = u"岚舟计算器";

bool isLeadSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::size_t characterLength(std::u16string_view text, std::size_t at) {
    return at + 1 < text.size() && isLeadSurrogate(text[at]) && isTrailSurrogate(text[at + 1]) ? 2 : 1;
}

std::u16string decimal(int n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

std::span<const std::u16string> printedLines(std::span<const std::u16string> lines) {
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty()) --count;
    return lines.first(count);
}

std::vector<std::u16string> wrapLine(std::u16string_view line, const TextMeasure& measure, double width) {
    std::vector<std::u16string> pieces;
    std::size_t pieceStart = 0;
    double used = 0;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = characterLength(line, at);
        const double advance = measure.width(line.substr(at, length));
        // The at > pieceStart test keeps at least one character in every piece, so a character
        // wider than width still lands in a piece of its own instead of stalling.
        if (at > pieceStart && used + advance > width) {
            pieces.emplace_back(line.substr(pieceStart, at - pieceStart));
            pieceStart = at;
            used = 0;
        }
        used += advance;
        at += length;
    }
    pieces.emplace_back(line.substr(pieceStart));
    return pieces;
}

std::vector<PrintedPage> layOutPages(std::span<const std::u16string> lines, const TextMeasure& measure,
                                     PageBody body, const std::u16string& header, int firstLineNumber) {
    // Lines per page is the body height over the line height, rounded down and at least 1; the
    // 1e-9 floor avoids a zero divisor. A height of 100 at line height 12 gives 8 lines.
    const std::size_t linesPerPage =
        std::max<std::size_t>(1, static_cast<std::size_t>(body.height / std::max(measure.lineHeight(), 1e-9)));
    std::vector<PrintedPage> pages(1);
    int lineNumber = firstLineNumber;
    for (const std::u16string& line : lines) {
        for (std::u16string& piece : wrapLine(line, measure, body.width)) {
            // A page opens only when a piece needs room, so no lines leaves one empty page, and a
            // wrapped line may continue on the next page under the same line number.
            if (pages.back().lines.size() >= linesPerPage) pages.emplace_back();
            pages.back().lines.push_back({lineNumber, std::move(piece)});
        }
        ++lineNumber;
    }
    const int pageCount = static_cast<int>(pages.size());
    for (int n = 1; n <= pageCount; ++n) {
        pages[static_cast<std::size_t>(n - 1)].header = header;
        pages[static_cast<std::size_t>(n - 1)].footer = pageFooter(n, pageCount);
    }
    return pages;
}

std::u16string pageHeader(std::u16string_view printedAt) {
    std::u16string header(kProgramName);
    header += u"    ";
    header += printedAt;
    return header;
}

std::u16string pageFooter(int page, int pageCount) {
    return u"第 " + decimal(page) + u" 页，共 " + decimal(pageCount) + u" 页";
}

double fittedPointSize(double editorPoints, double widestLineAtEditorSize, double width, double minimumPoints) {
    if (widestLineAtEditorSize <= width || widestLineAtEditorSize <= 0) return editorPoints;
    const double fitted = editorPoints * width / widestLineAtEditorSize;
    return std::max(fitted, std::min(minimumPoints, editorPoints));
}

}  // namespace lz
