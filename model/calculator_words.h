#pragma once
// The words of one editor line as a screen reader steps through them: a
// number (digits, the decimal point, grouping marks between digits, Chinese
// numerals), a name (a run of letters or other characters such as Sin, PI or
// a formula's name), one operator or bracket, and "=" together with the sign
// of the result that follows it. Blanks after a word belong to it; blanks at
// the start of a line form a word of their own.
#include <string_view>
#include <vector>

namespace lz {

struct WordSpan {
    int start = 0;  // 0-based, in UTF-16 units
    int end = 0;    // exclusive
    bool operator==(const WordSpan&) const = default;
};

// The words of a line, in order; together they cover the whole line.
std::vector<WordSpan> calculatorWords(std::u16string_view line);

}  // namespace lz
