/*
 * Tests the stages that rewrite an expression text in a WorkingText, one operator family at a
 * time. checkOperatorContext decides whether the characters beside an operator admit it, and
 * scanOperands finds the span of its two operands. reducePowers, reduceProducts and reduceSums are
 * then compared on random lines against literalStage, a plain rewrite that searches from the first
 * character and rebuilds the string after every splice. Errors may come back as a returned text or
 * as a thrown EngineFailure mapped through failureText, so both sides are compared as text.
 */
#include "engine/operator_stages.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/failure.h"
#include "engine/numbers.h"
#include "engine/power.h"
#include "engine/text.h"

namespace lz {
namespace {

// An operator is admitted only when both neighbours are digits, "-", "." or "(": "(*(" passes,
// while "1)+2", "A*2" and "1,*2" fail.
TEST(CheckOperatorContext, AdmitsDigitsMinusPointAndOpeningParenthesis) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"1+2", true},   {u"1+-2", true}, {u".5*.5", true}, {u"(*(", true},
        {u"+5", false},   {u"5+", false},  {u"3 + 5", false}, {u"1)+2", false},
        {u"A*2", false},  {u"1,*2", false}, {u"2^^3", false},
    };
    for (const auto& [text, expected] : cases) {
        WorkingText working(text);
        // Searching from index 1 first finds the operator in every row but "+5"; the fallback to
        // index 0 tests an operator with nothing to its left.
        std::size_t p = text.find_first_of(u"+*^", 1);
        if (p == std::u16string::npos) p = text.find_first_of(u"+*^");
        EXPECT_EQ(checkOperatorContext(working, p), expected) << toUtf8(text);
    }
}

// A "-" joins the left operand only when it is the first character of the text, and the right
// operand may start with one "-". In "1-2*-3-4" at p = 3, the left scan stops at the "-" at index
// 1 and gives "2". The right scan takes "-3" and stops at the next "-". Group marks stay inside
// the span, and letters end it.
TEST(ScanOperands, TakesNumberCharactersAndMinusOnlyWhereAllowed) {
    struct Case {
        std::u16string text;
        std::size_t p;
        std::u16string left, right;
    };
    const Case cases[] = {
        {u"12+34", 2, u"12", u"34"},
        {u"-3^2", 2, u"-3", u"2"},         // "-" first in the text
        {u"2--3", 1, u"2", u"-3"},         // "-" right after the operator
        {u"1-2*-3-4", 3, u"2", u"-3"},
        {u"1,000*2'0", 5, u"1,000", u"2'0"},
        {u"A1.5*2B", 4, u"1.5", u"2"},
    };
    for (const auto& c : cases) {
        WorkingText text(c.text);
        OperandSpan span = scanOperands(text, c.p);
        EXPECT_EQ(text.substr(span.leftStart, c.p - span.leftStart), c.left) << toUtf8(c.text);
        EXPECT_EQ(text.substr(c.p + 1, span.rightEnd - c.p - 1), c.right) << toUtf8(c.text);
    }
}

// The stages as written for the calculator: every search starts again at the
// first character and every splice rebuilds the whole text.
std::u16string literalStage(std::u16string text, std::u16string_view signs, bool minusFromSecond) {
    auto admitted = [](char16_t c) {
        return std::u16string_view(u"0123456789-.(").find(c) != std::u16string_view::npos;
    };
    auto number = [](char16_t c) {
        return std::u16string_view(u"0123456789.,'").find(c) != std::u16string_view::npos;
    };
    for (;;) {
        std::size_t p = std::u16string::npos;
        for (char16_t sign : signs) {
            // In the sums stage a "-" at index 0 is a sign and not an operator, so the search for
            // it starts at 1.
            std::size_t from = sign == u'-' && minusFromSecond ? 1 : 0;
            std::size_t at = text.find(sign, from);
            // p becomes the leftmost position of any sign in the set, so "*" and "/" are reduced
            // together from left to right.
            if (at < p) p = at;
        }
        if (p == std::u16string::npos) return text;
        char16_t sign = text[p];
        // The operator needs neighbours on both sides that can start or end a number; otherwise
        // the stage returns an error text chosen by the operator.
        if (p == 0 || p + 1 == text.size() || !admitted(text[p - 1]) || !admitted(text[p + 1])) {
            return sign == u'^' ? u"乘方表达式错误" : sign == u'*' ? u"乘的表达式错误"
                 : sign == u'/' ? u"除的表达式错误" : sign == u'+' ? u"加的表达式错误"
                                                  : u"减的表达式错误";
        }
        std::size_t left = p;
        while (left > 0 && (number(text[left - 1]) || (text[left - 1] == u'-' && left == 1))) --left;
        std::size_t right = p + 1;
        // One "-" directly after the operator belongs to the right operand, as in "2--3".
        if (right < text.size() && text[right] == u'-') ++right;
        while (right < text.size() && number(text[right])) ++right;
        std::u16string a = removeGroupMarks(text.substr(left, p - left));
        std::u16string b = removeGroupMarks(text.substr(p + 1, right - p - 1));
        std::u16string value = sign == u'^' ? raisePower(a, b, nullProgress())
                             : sign == u'*' ? multiplyNumbers(a, b)
                             : sign == u'/' ? divideNumbers(a, b)
                             : sign == u'+' ? addNumbers(a, b)
                                            : subtractNumbers(a, b);
        // An error result ends the stage with that text instead of being spliced into the line.
        if (value.find(u"错误") != std::u16string::npos) return value;
        // After the splice the search restarts at index 0, and a spliced negative result becomes a
        // leading sign. For example, "2-5+1" becomes "-3+1", then the left operand "-3" is taken
        // whole and the line ends as "-2".
        text = text.substr(0, left) + value + text.substr(right);
    }
}

template <typename Stage>
std::u16string runStage(const std::u16string& input, Stage stage) {
    try {
        WorkingText text(input);
        if (auto error = stage(text)) return *error;
        return text.str();
    } catch (const EngineFailure& failure) {
        return failureText(failure.kind());
    }
}

// Gives the literal rewrite the same exception mapping as runStage, so both report overflow
// identically.
std::u16string runLiteral(const std::u16string& input, std::u16string_view signs, bool minus) {
    try {
        return literalStage(input, signs, minus);
    } catch (const EngineFailure& failure) {
        return failureText(failure.kind());
    }
}

// Random lines of digits, signs, points, marks, letters and blanks: the stages
// give exactly what the literal rewriting gives.
TEST(OperatorStages, AgreeWithTheLiteralRewritingOnRandomLines) {
    // A fixed seed makes any failing line reproducible, and the seed is printed with it.
    const unsigned seed = 1234567;
    std::mt19937 random(seed);
    // Digits 0 to 5 appear twice, so they are drawn more often. The blank, the letter and the
    // marks exercise the rejection paths.
    const std::u16string alphabet = u"0123456789012345.-+*/^,' A";
    for (int round = 0; round < 20000; ++round) {
        std::u16string line(1 + random() % 24, u' ');
        for (auto& c : line) c = alphabet[random() % alphabet.size()];
        // Exponents of up to two digits keep the powers small.
        for (std::size_t i = 0; i + 3 < line.size(); ++i) {
            if (line[i] == u'^' && std::u16string_view(u"0123456789").find(line[i + 3]) !=
                                        std::u16string_view::npos) {
                line[i + 3] = u'+';
            }
        }
        // Each stage starts from the same raw line rather than from the previous stage's output,
        // so every stage is checked on unfiltered input.
        auto powers = [](WorkingText& t) { return reducePowers(t, nullProgress()); };
        auto products = [](WorkingText& t) { return reduceProducts(t); };
        auto sums = [](WorkingText& t) { return reduceSums(t); };
        ASSERT_EQ(runStage(line, powers), runLiteral(line, u"^", false))
            << "seed " << seed << " line " << toUtf8(line);
        ASSERT_EQ(runStage(line, products), runLiteral(line, u"*/", false))
            << "seed " << seed << " line " << toUtf8(line);
        ASSERT_EQ(runStage(line, sums), runLiteral(line, u"+-", true))
            << "seed " << seed << " line " << toUtf8(line);
    }
}

}  // namespace
}  // namespace lz
