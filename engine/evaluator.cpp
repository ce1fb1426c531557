#include "engine/evaluator.h"

#include <utility>

#include "engine/char_scan.h"
#include "engine/failure.h"
#include "engine/folding.h"
#include "engine/formula_expansion.h"
#include "engine/functions.h"
#include "engine/numbers.h"
#include "engine/operator_stages.h"
#include "engine/text.h"
#include "engine/working_text.h"

namespace lz {
namespace {

// Parenthesised parts are evaluated by recursion; deeper nesting ends in
// "错误：堆栈空间溢出" long before the thread's stack runs out.
constexpr int kMaxNesting = 256;
// Formulas that call formulas inside parentheses can multiply the number of
// nested evaluations without nesting deeply; this bounds one line's work.
constexpr long kMaxEvaluations = 100000;
constexpr std::size_t kMaxFractionDigits = 200;

struct Evaluation {
    const FormulaStore& formulas;
    const NameList& names;
    PowerProgress& progress;
    int depth = 0;
    long evaluations = 0;
    StandAloneValues standAlone{};
};

class NestingLevel {
public:
    explicit NestingLevel(Evaluation& evaluation) : evaluation_(evaluation) {
        ++evaluation_.depth;
        ++evaluation_.evaluations;
    }
    ~NestingLevel() { --evaluation_.depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    Evaluation& evaluation_;
};


std::u16string evaluateLevel(std::u16string_view input, Evaluation& evaluation);

std::optional<std::u16string> reduceParentheses(WorkingText& text, Evaluation& evaluation) {
    // Everything before the last splice holds no "(" any more.
    std::size_t from = 0;
    for (;;) {
        std::size_t open = text.findFirstOf(u"(", from);
        if (open == WorkingText::npos) return std::nullopt;
        std::size_t close = text.closingParenthesis(open);
        if (close == WorkingText::npos) return u"括号错误";
        std::u16string value =
            evaluateLevel(text.contiguous(open + 1, close - open - 1), evaluation);
        if (isErrorText(value)) return value;
        text.replace(open, close + 1 - open, value);
        checkLength(text.size());
        from = open;
    }
}

// Cut to 200 fraction digits (not rounded), tidied, blanks trimmed.
std::u16string finalResult(std::u16string text) {
    const std::size_t point = scanForEither(text.data(), 0, text.size(), u'.', u'.');
    if (point < text.size() && text.size() - point - 1 > kMaxFractionDigits) {
        text.resize(point + 1 + kMaxFractionDigits);
    }
    tidyNumberInPlace(text);
    const std::u16string_view trimmed = trimBlanks(text);
    return trimmed.size() == text.size() ? text : std::u16string(trimmed);
}

std::u16string runMainSequence(std::u16string_view input, Evaluation& evaluation) {
    WorkingText text(foldCharacters(toUpperCase(input)));
    checkLength(text.size());

    FormulaExpansion expansion = expandFormulas(text, evaluation.formulas, evaluation.names);
    if (expansion.error) return *expansion.error;
    if (expansion.replaced) {
        text = WorkingText(foldCharacters(text.str()));
        checkLength(text.size());
    }
    if (auto error = reduceParentheses(text, evaluation)) return *error;
    replaceConstants(text, evaluation.names);
    if (auto error = reducePowers(text, evaluation.progress)) return *error;
    if (auto error = evaluateFunctionCalls(text, evaluation.names, evaluation.standAlone)) {
        return *error;
    }
    if (auto error = reduceProducts(text)) return *error;
    if (auto error = reduceSums(text)) return *error;
    return finalResult(text.release());
}

// One level of the evaluation: every failure raised inside it becomes its
// result text, so that a parenthesised part hands it up as a value.
std::u16string evaluateLevel(std::u16string_view input, Evaluation& evaluation) {
    return resultOrFailureText([&] {
        NestingLevel level(evaluation);
        if (evaluation.depth > kMaxNesting || evaluation.evaluations > kMaxEvaluations) {
            fail(FailureKind::stackSpace);
        }
        return runMainSequence(input, evaluation);
    });
}

}  // namespace

std::u16string evaluateExpression(std::u16string_view text, const FormulaStore& formulas,
                                  PowerProgress& progress) {
    // Building the name list can fail too (an allocation).
    return resultOrFailureText([&] {
        const NameList names(formulas);
        return evaluateExpression(text, formulas, names, progress);
    });
}

std::u16string evaluateExpression(std::u16string_view text, const FormulaStore& formulas,
                                  const NameList& names, PowerProgress& progress) {
    Evaluation evaluation{formulas, names, progress};
    std::u16string result = evaluateLevel(text, evaluation);
    return resultOrFailureText([&] { return evaluation.standAlone.checked(std::move(result)); });
}

std::u16string evaluateExpression(std::u16string_view text) {
    return evaluateExpression(text, defaultFormulas(), nullProgress());
}

}  // namespace lz
