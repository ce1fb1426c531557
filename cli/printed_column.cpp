#include "cli/printed_column.h"

#include "engine/text.h"

namespace lz::cli {
namespace {

// Past this many characters kept the lines are added up at once, so that a
// long input without 合计 does not hold all its results.
constexpr std::size_t kMostKeptCharacters = std::size_t{1} << 22;

}  // namespace

void PrintedColumn::keep(std::u16string_view input, std::u16string_view value) {
    if (endsColumnBlock(input)) {
        *this = PrintedColumn();
        return;
    }
    text_.append(trimBlanks(input));
    const std::size_t expressionEnd = text_.size();
    text_.append(value);
    kept_.push_back({expressionEnd, text_.size()});
    if (text_.size() > kMostKeptCharacters) addKeptLines();
}

std::u16string PrintedColumn::total() {
    addKeptLines();
    return added_.total();
}

// The lines as the window shows them: the expression, "=" and the value's
// first line; a 24-point answer's further lines below.
void PrintedColumn::addKeptLines() {
    const std::u16string_view text = text_;
    std::size_t start = 0;
    for (const Kept& line : kept_) {
        const std::u16string_view expression = text.substr(start, line.expressionEnd - start);
        const std::u16string_view value =
            text.substr(line.expressionEnd, line.valueEnd - line.expressionEnd);
        start = line.valueEnd;
        std::size_t lineEnd = value.find(u"\r\n");
        added_.addLine(std::u16string(expression) + u"=" + std::u16string(value.substr(0, lineEnd)));
        while (lineEnd != std::u16string_view::npos) {
            const std::size_t lineStart = lineEnd + 2;
            lineEnd = value.find(u"\r\n", lineStart);
            added_.addLine(value.substr(lineStart, lineEnd - lineStart));
        }
    }
    text_.clear();
    kept_.clear();
}

}  // namespace lz::cli
