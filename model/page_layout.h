#pragma once
// The sheet laid out on printed pages: every line from the first to the last
// that holds text (empty lines inside kept), each wrapped at the page width,
// never cut; a header with the program's name and the time of printing and a
// footer 第 n 页，共 m 页 on every page. Works in any length unit the
// measure and the page share (points, device pixels).
#include <span>
#include <string>
#include <vector>

namespace lz {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of text (one character, or a surrogate pair) in the print font.
    virtual double width(std::u16string_view text) const = 0;
    // From one printed line's top to the next one's.
    virtual double lineHeight() const = 0;
};

// The room for the lines on a page: the printable area without the header
// and footer bands.
struct PageBody {
    double width = 0;
    double height = 0;
};

struct PrintedLine {
    int lineNumber = 0;          // the sheet's line it comes from
    std::u16string text;         // one piece of it as wide as the page allows
};

struct PrintedPage {
    std::vector<PrintedLine> lines;
    std::u16string header;
    std::u16string footer;
};

// The sheet's lines as printed, without the empty lines after the last that holds text.
std::span<const std::u16string> printedLines(std::span<const std::u16string> lines);

// Pieces of a line, each no wider than width; a character wider than the
// whole width gets a piece of its own. An empty line gives one empty piece.
std::vector<std::u16string> wrapLine(std::u16string_view line, const TextMeasure& measure, double width);

// lines[0] is line firstLineNumber. At least one page, empty when there are
// no lines. header is printed on every page as given.
std::vector<PrintedPage> layOutPages(std::span<const std::u16string> lines, const TextMeasure& measure,
                                     PageBody body, const std::u16string& header, int firstLineNumber = 1);

std::u16string pageHeader(std::u16string_view printedAt);
std::u16string pageFooter(int page, int pageCount);

// The print font's size: the editor's, made smaller so that the widest line
// fits the width, but never below minimumPoints (nor above the editor's).
// widestLineAtEditorSize is measured in the editor's size.
double fittedPointSize(double editorPoints, double widestLineAtEditorSize, double width, double minimumPoints);

}  // namespace lz
