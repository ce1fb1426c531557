#pragma once
// The texts of the parameter dialog: the heading for a parameter request, the
// box filled from an argument text, the count of arguments typed, and the
// argument text handed back. Box texts use CR LF between lines.
#include <string>
#include <string_view>

namespace lz {

// "“SIN”需要 1 个参数", or the range form "“PJS”需要 2 至 10000 个参数" when
// the most has more than one digit.
std::u16string argumentHeading(std::u16string_view parameterRequest);

// The argument text without brackets, one argument a line.
std::u16string argumentBoxText(std::u16string_view argumentText);

// "现有 N 个参数", N the lines that are not empty.
std::u16string argumentCountLabel(std::u16string_view boxText);

// "(" + the non-empty lines joined with "," + ")".
std::u16string acceptedArguments(std::u16string_view boxText);

// Enter accepts when the box holds more than 3 characters, the caret is at
// its end and the text ends with a line break.
bool enterAccepts(std::u16string_view boxText, bool caretAtEnd);

}  // namespace lz
