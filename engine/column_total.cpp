#include "engine/column_total.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ascii_text.h"
#include "engine/built_in_names.h"
#include "engine/failure.h"
#include "engine/folding.h"
#include "engine/number_reading.h"
#include "engine/numbers.h"
#include "engine/points24.h"
#include "engine/text.h"

namespace lz {
namespace {

constexpr std::u16string_view kTotalWord = u"合计";

struct Grouping {
    std::u16string_view marks;
    std::size_t groupSize;
};
// Whatever the settings are now: a result may have been shown under others.
constexpr std::array<Grouping, 2> kGroupings = {Grouping{u",", 3}, Grouping{u"'＇", 4}};

std::optional<std::u16string> amountIn(std::u16string_view result) {
    for (const Grouping& grouping : kGroupings) {
        const auto number = readGroupedNumber(result, grouping.marks, grouping.groupSize);
        if (!number) continue;
        std::u16string text = number->negative ? u"-" : u"";
        text += number->whole.empty() ? u"0" : number->whole;
        if (!number->fraction.empty()) text += u'.' + number->fraction;
        return text;
    }
    return std::nullopt;
}

// A text of ASCII signs and digits alone names no function: the common
// line is passed over without case mapping and folding.
bool holdsNoName(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) {
        return c < 128 && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z');
    });
}

// Names as the evaluator reads them: upper-cased and folded. A text that the
// case mapping refuses (a lone surrogate) is read with ASCII letters alone.
bool callsNoAmountFunction(std::u16string_view expression) {
    if (holdsNoName(expression)) return false;
    std::u16string upper;
    try {
        upper = toUpperCase(expression);
    } catch (const EngineFailure&) {
        upper = upperAscii(expression);
    }
    const std::u16string folded = foldCharacters(std::move(upper));
    for (const BuiltInFunction& function : builtInFunctions()) {
        if (function.skippedByTotal() && folded.find(function.name) != std::u16string::npos) {
            return true;
        }
    }
    return false;
}

// The text after the last "=", or the whole line when it holds none.
std::u16string_view shownResult(std::u16string_view line) {
    const std::size_t equals = line.rfind(u'=');
    return equals == std::u16string_view::npos ? line : line.substr(equals + 1);
}

}  // namespace

bool asksForTotal(std::u16string_view trimmedText) { return trimmedText == kTotalWord; }

bool endsColumnBlock(std::u16string_view line) {
    const std::u16string_view text = trimBlanks(line);
    // The word must start the text: a long line is not searched for "=".
    if (!text.starts_with(kTotalWord)) return text.empty();
    return asksForTotal(trimBlanks(text.substr(0, text.find(u'='))));
}

std::optional<std::u16string> amountOnLine(std::u16string_view line) {
    const std::size_t equals = line.rfind(u'=');
    if (equals == std::u16string_view::npos) return std::nullopt;
    // What Enter in the middle of "10=10" leaves below: a result with no
    // expression of its own.
    if (trimBlanks(line.substr(0, line.find(u'='))).empty()) return std::nullopt;
    if (callsNoAmountFunction(line.substr(0, equals))) return std::nullopt;
    return amountIn(trimBlanks(line.substr(equals + 1)));
}

void ColumnTotal::addLine(std::u16string_view line) {
    if (endsColumnBlock(line)) {
        *this = ColumnTotal();
        return;
    }
    if (solutionLinesLeft_ > 0) {
        --solutionLinesLeft_;
        return;
    }
    // A 24-point answer's first line, after its "=" or copied on a line of its own.
    if (const auto count = announcedSolutionCount(shownResult(line))) {
        solutionLinesLeft_ = *count;
        return;
    }
    if (isErrorText(total_)) return;
    const auto amount = amountOnLine(line);
    if (amount) total_ = resultOrFailureText([&] { return addNumbers(total_, *amount); });
}

std::optional<std::u16string> nearestAmountAbove(std::span<const std::u16string> linesAbove) {
    for (auto line = linesAbove.rbegin(); line != linesAbove.rend(); ++line) {
        if (auto amount = amountOnLine(*line)) return amount;
    }
    return std::nullopt;
}

std::u16string totalOfLinesAbove(std::span<const std::u16string> linesAbove) {
    std::size_t blockStart = linesAbove.size();
    while (blockStart > 0 && !endsColumnBlock(linesAbove[blockStart - 1])) --blockStart;
    ColumnTotal total;
    for (const std::u16string& line : linesAbove.subspan(blockStart)) total.addLine(line);
    return total.total();
}

}  // namespace lz
