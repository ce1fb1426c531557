#include "cli/printed_column.h"

#include <utility>

#include "engine/text.h"

namespace lz::cli {
namespace {

// Past this many characters kept the lines are added up at once, so that a
// long input without 合计 does not hold all its results.
constexpr std::size_t kMostKeptCharacters = std::size_t{1} << 22;

}  // namespace

void PrintedColumn::keep(std::u16string&& input, std::u16string&& value) {
    if (endsColumnBlock(input)) {
        *this = PrintedColumn();
        return;
    }
    keptSize_ += input.size() + value.size();
    kept_.push_back({std::move(input), std::move(value)});
    if (keptSize_ > kMostKeptCharacters) addKeptLines();
}

std::u16string PrintedColumn::total() {
    addKeptLines();
    return added_.total();
}

// The lines as the window shows them: the expression, "=" and the value's
// first line; a 24-point answer's further lines below.
void PrintedColumn::addKeptLines() {
    for (const Evaluated& line : kept_) {
        const std::u16string_view value = line.value;
        std::size_t lineEnd = value.find(u"\r\n");
        added_.addLine(std::u16string(trimBlanks(line.input)) + u"=" +
                       std::u16string(value.substr(0, lineEnd)));
        while (lineEnd != std::u16string_view::npos) {
            const std::size_t lineStart = lineEnd + 2;
            lineEnd = value.find(u"\r\n", lineStart);
            added_.addLine(value.substr(lineStart, lineEnd - lineStart));
        }
    }
    kept_.clear();
    keptSize_ = 0;
}

}  // namespace lz::cli
