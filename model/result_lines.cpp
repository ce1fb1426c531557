/*
 * Finds the lines whose text after "=" is something Enter writes, works out what Enter would write
 * there now, and tells whether each line still shows it. recalculateLines walks the lines from the
 * top. SolutionLines skips the lines announced by a 24-point answer, resultEquals picks out result
 * lines, and EnterResults::shownResult gives either a total of the lines above or a value memoized
 * by expression. Each fresh evaluation restarts the StoppableRun clock, and the run's stop reason
 * decides whether the value is remembered. previewExpression and previewOf apply the same
 * evaluation to the line being typed.
 */
#include "model/result_lines.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/ascii_text.h"
#include "engine/column_total.h"
#include "engine/evaluator.h"
#include "engine/failure.h"
#include "engine/number_reading.h"
#include "engine/points24.h"
#include "engine/text.h"
#include "model/line_text.h"
#include "model/parameter_request.h"

namespace lz {
namespace {

constexpr std::u16string_view kCapitalDigits = u"零壹贰叁肆伍陆柒捌玖";
constexpr std::u16string_view kAmountMarks = u"拾佰仟万亿元角分整负";
constexpr std::u16string_view kBillDateMarks = u"拾年月日";

// Text functions by name; the evaluator reads names upper-cased and folded.
constexpr std::array<std::u16string_view, 4> kTextFunctionNames = {u"HEX", u"OCT", u"BYT", u"RSD"};

// Empty text is never accepted, although std::all_of alone would accept it.
bool allOf(std::u16string_view text, std::u16string_view a, std::u16string_view b) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char16_t c) {
        return a.find(c) != std::u16string_view::npos || b.find(c) != std::u16string_view::npos;
    });
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool allDigits(std::u16string_view text, std::size_t least) {
    return text.size() >= least && std::all_of(text.begin(), text.end(), isDigit);
}

// yyyy,mm,dd with the year of four digits or more, as Dad writes it.
bool isWrittenDate(std::u16string_view text) {
    const auto first = text.find(u',');
    // A comma before index 4 cannot follow a four-digit year. For example, "2024,01,05" has its
    // first comma at 4 and rest "01,05".
    if (first == std::u16string_view::npos || first < 4) return false;
    const std::u16string_view rest = text.substr(first + 1);
    return allDigits(text.substr(0, first), 4) && rest.size() == 5 && rest[2] == u',' &&
           allDigits(rest.substr(0, 2), 2) && allDigits(rest.substr(3), 2);
}

bool isShownNumber(std::u16string_view text) {
    return readGroupedNumber(text, u",", 3) || readGroupedNumber(text, u"'＇", 4);
}

std::u16string foldedUpper(std::u16string_view text) {
    std::u16string upper;
    try {
        upper = toUpperCase(text);
    } catch (const std::exception&) {
        upper = upperAscii(text);  // a lone surrogate
    }
    return foldCharacters(std::move(upper));
}

std::optional<NameList> nameListOf(const FormulaStore& formulas) {
    try {
        // The list is built once per EnterResults. If building it throws, names_ stays empty and
        // value() falls back to the overload that takes no name list.
        return NameList(formulas);
    } catch (const std::exception&) {
        return std::nullopt;  // each evaluation then reports why on its own
    }
}

// Counts down the solution lines that a 24-point answer's first line
// announces: they are the answer's, not results of their own.
class SolutionLines {
public:
    // Once a count is announced, the next left_ lines are consumed whatever they hold. The
    // announcing line is skipped as well, because a count was found; with a count of 0, only that
    // line is skipped.
    bool skip(std::u16string_view line) {
        if (left_ > 0) {
            --left_;
            return true;
        }
        // The count is read after the last "=", not the first.
        const std::size_t equals = line.rfind(u'=');
        if (equals == std::u16string_view::npos) return false;
        const auto count = announcedSolutionCount(line.substr(equals + 1));
        if (count) left_ = *count;
        return count.has_value();
    }

private:
    std::size_t left_ = 0;
};

}  // namespace

bool looksLikeResult(std::u16string_view text) {
    return isShownNumber(text) || isErrorText(text) || allOf(text, kCapitalDigits, kAmountMarks) ||
           allOf(text, kCapitalDigits, kBillDateMarks) || isWrittenDate(text);
}

bool callsTextFunction(std::u16string_view expression) {
    // The check is a plain substring search, so a name that occurs anywhere in the upper-cased,
    // folded text counts, even inside a longer word.
    const std::u16string folded = foldedUpper(expression);
    return std::any_of(kTextFunctionNames.begin(), kTextFunctionNames.end(),
                       [&](std::u16string_view name) { return folded.find(name) != std::u16string::npos; });
}

std::optional<std::size_t> resultEquals(std::u16string_view line) {
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) return std::nullopt;
    // Only the first "=" counts. In "a=b=3" the text after it is "b=3", and that text must itself
    // look like a result.
    if (trimBlanks(line.substr(0, equals)).empty() || !looksLikeResult(line.substr(equals + 1))) return std::nullopt;
    return equals;
}

void StoppableRun::restart() {
    // This must be called before each evaluation. Otherwise the budget would count from the
    // previous start, and an old stop reason would make step report a stop at once.
    start_ = Clock::now();
    stop_ = Stop::none;
}

void StoppableRun::begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) {
    begun_ = true;
    inner_.begin(caption, minimum, maximum, allowStop);
}

bool StoppableRun::step(int step) {
    // A stop, once set, holds until restart. The cancel flag is checked before the budget, and the
    // budget before the user's stop reported by inner_.
    if (stop_ != Stop::none) return true;
    if (cancelled()) {
        stop_ = Stop::cancelled;
    } else if (Clock::now() - start_ > budget_) {
        stop_ = Stop::givenUp;
    } else if (inner_.step(step)) {
        stop_ = Stop::byUser;
    }
    return stop_ != Stop::none;
}

void StoppableRun::close() {
    // inner_ is closed only after a begin through this run, and only once per begin.
    if (!begun_) return;
    begun_ = false;
    inner_.close();
}

EnterResults::EnterResults(const FormulaStore& formulas, const ResultSettings& settings, Evaluation evaluation)
    : formulas_(formulas), settings_(settings), names_(nameListOf(formulas)), evaluation_(evaluation) {}

std::optional<std::u16string> EnterResults::value(std::u16string_view expression, StoppableRun& run) {
    std::u16string key(expression);
    // A memo hit returns without restarting the run, so the run keeps its earlier stop state.
    if (const auto known = values_.find(key); known != values_.end()) return known->second;
    run.restart();
    // A test evaluation comes first, then evaluation with the name list, then evaluation without
    // it.
    std::u16string value = evaluation_    ? evaluation_(expression, run)
                           : names_       ? evaluateExpression(expression, formulas_, *names_, run)
                                          : evaluateExpression(expression, formulas_, run);
    if (run.stopped()) {
        // Stopped by a newer request or by the user, nothing is known; too
        // long, it would be as long again next time.
        if (run.stop() != StoppableRun::Stop::givenUp) return std::nullopt;
        value = kGivenUpResult;
    }
    // Every prefix of a typed line comes here; long results add up.
    constexpr std::size_t kMostCharacters = 2'000'000;
    // When adding this entry would pass 2,000,000 characters, everything remembered is dropped,
    // and the count restarts with this entry alone.
    if (valueCharacters_ + key.size() + value.size() > kMostCharacters) {
        values_.clear();
        valueCharacters_ = 0;
    }
    valueCharacters_ += key.size() + value.size();
    values_.emplace(std::move(key), value);
    return value;
}

std::optional<std::u16string> EnterResults::shownResult(std::u16string_view expression,
                                                        std::span<const std::u16string> linesAbove,
                                                        StoppableRun& run) {
    std::optional<std::u16string> result =
        asksForTotal(expression) ? std::optional(totalOfLinesAbove(linesAbove)) : value(expression, run);
    // Nothing, the given-up mark and error texts are returned without formatting.
    if (!result || *result == kGivenUpResult || isErrorText(*result)) return result;
    const std::u16string formatted = formatResult(*result, settings_);
    // Only the first line is kept, so the second copy that copyResult adds never reaches a result
    // line.
    return std::u16string(splitAtLineBreaks(formatted).front());
}

SheetPass recalculateLines(std::span<std::u16string> lines, EnterResults& results, StoppableRun& run) {
    SheetPass pass;
    SolutionLines solutions;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u16string& line = lines[i];
        if (solutions.skip(line)) continue;
        const auto at = resultEquals(line);
        if (!at) continue;
        const auto now = results.shownResult(trimBlanks(std::u16string_view(line).substr(0, *at)),
                                             std::span<const std::u16string>(lines.first(i)), run);
        // A stop ends the pass with complete false. Lines above may already be rewritten, and
        // stale and changed keep what was found so far.
        if (!now) return pass;
        if (*now == kGivenUpResult || std::u16string_view(line).substr(*at + 1) == *now) continue;
        pass.stale.push_back(static_cast<int>(i));
        if (!looksLikeResult(*now)) continue;
        // Everything after the "=" is replaced. Because later lines see the already rewritten
        // lines through lines.first(i), a 合计 below them adds the new values.
        line.replace(*at + 1, std::u16string::npos, *now);
        pass.changed.push_back(static_cast<int>(i));
    }
    pass.complete = true;
    return pass;
}

std::optional<std::vector<int>> staleResultLines(std::span<const std::u16string> lines, EnterResults& results,
                                                 StoppableRun& run) {
    // The pass runs on a copy, so the caller's lines stay untouched, while totals below still see
    // the recomputed values.
    std::vector<std::u16string> sheet(lines.begin(), lines.end());
    SheetPass pass = recalculateLines(sheet, results, run);
    if (!pass.complete) return std::nullopt;
    return std::move(pass.stale);
}

std::optional<std::u16string> previewExpression(const StateRecord& record) {
    if (hasSelection(record)) return std::nullopt;
    const std::u16string& line = lineAt(record, record.caretLine);
    // The caret must be at or past the end of the text. For "1+2", column 4 passes and column 3
    // does not.
    if (record.caretColumn < static_cast<long long>(line.size()) + 1) return std::nullopt;
    if (line.find(u'=') != std::u16string::npos) return std::nullopt;
    const std::u16string_view text = trimBlanks(line);
    if (text.empty()) return std::nullopt;
    // The name Enter looks for before the caret.
    const std::u16string name = upperAscii(leftPart(partFrom(line, record.caretColumn - 3LL), 3));
    // A column of 4 or more ensures that three characters stand before the caret.
    if (record.caretColumn >= 4 && name.size() == 3) {
        const auto names = dialogNames(record.formulas);
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            const auto most = mostParameters(name, record.formulas);
            // A dialog name that takes parameters would open the dialog on Enter, so there is
            // nothing to preview.
            if (most && *most > 0) return std::nullopt;
        }
    }
    return std::u16string(text);
}

std::optional<std::u16string> previewOf(std::u16string_view expression, std::span<const std::u16string> linesAbove,
                                        EnterResults& results, StoppableRun& run) {
    const auto shown = results.shownResult(expression, linesAbove, run);
    if (!shown || isErrorText(*shown)) return std::nullopt;
    // The given-up mark still shows, as "=…". A text that does not look like a result shows only
    // when the expression calls a text function.
    if (*shown != kGivenUpResult && !looksLikeResult(*shown) && !callsTextFunction(expression)) return std::nullopt;
    return u"=" + *shown;
}

}  // namespace lz
