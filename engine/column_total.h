#pragma once
// 合计: a line whose text before the caret is 合计 gets the sum of the
// amounts on the lines directly above it, up to the nearest empty line, the
// nearest 合计 line or the first line. The window and lzcalc-eval both ask
// here, so that a column adds up alike in both.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lz {

// Whether the trimmed text before the caret asks for the total.
bool asksForTotal(std::u16string_view trimmedText);

// A line of blanks, or a 合计 line before or after its Enter: no line above
// it is added to a total below it.
bool endsColumnBlock(std::u16string_view line);

// The amount a line holds: its text after the last "=", when that is a plain
// or grouped number, the text before the first "=" holds more than blanks and
// the text before the last calls no function whose value is no amount (HEX16
// gives 10). The grouping marks are removed.
std::optional<std::u16string> amountOnLine(std::u16string_view line);

// Adds up the lines of a column one at a time, top to bottom.
class ColumnTotal {
public:
    // Takes the next line as shown. An empty line or a 合计 line starts a new
    // block; the solution lines that a 24-point answer announces are skipped.
    void addLine(std::u16string_view line);
    // The exact sum of the block's amounts, "0" when it has none; an error
    // text when the sum outgrows the engine's number length.
    const std::u16string& total() const { return total_; }

private:
    std::u16string total_ = u"0";
    std::size_t solutionLinesLeft_ = 0;
};

// The amount of the nearest line above that holds one, as 合计 reads it; a
// 合计 line's own total counts.
std::optional<std::u16string> nearestAmountAbove(std::span<const std::u16string> linesAbove);

// The total for a 合计 line below linesAbove (the lines from line 1 on).
std::u16string totalOfLinesAbove(std::span<const std::u16string> linesAbove);

}  // namespace lz
