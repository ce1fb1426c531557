/*
 * Tests user-defined formulas. Expansion pastes the argument text into a formula body, the count
 * is read from slot 0 of the store, and full evaluation goes through expectEvaluations with the
 * default store or stores built by storeOf. An entry holds a three-letter name, a body in which
 * single letters are parameters, and an optional description after |. Only as many entries as slot
 * 0 counts are consulted. Argument errors and runaway recursion come back as error texts, which
 * the tables compare like any result.
 */
#include "engine/formula_expansion.h"

#include <gtest/gtest.h>

#include "engine/evaluator.h"
#include "engine/text.h"
#include "tests/engine/expect_evaluation.h"

namespace lz {
namespace {

using Case = EvaluationCase;

// Entries go to slots 1, 2 and onward in order, and their number is written into slot 0 as text.
// So storeOf({x, y}) sets store[1]=x, store[2]=y and store[0]=u"2".
FormulaStore storeOf(std::initializer_list<std::u16string> entries) {
    FormulaStore store;
    std::size_t i = 0;
    for (const auto& entry : entries) store[++i] = entry;
    store[0] = fromUtf8(std::to_string(i));
    return store;
}

std::u16string commas(int n) { return std::u16string(static_cast<std::size_t>(n), u','); }

TEST(FormulaExpansion, FillsTheBodyWithTheArgumentText) {
    const FormulaStore& store = defaultFormulas();
    const NameList names(store);
    // Bare arguments are pasted into the body unchanged, so operator precedence follows the
    // combined text. A parenthesised call wraps each argument and the whole body in parentheses.
    // replaced must be true exactly when the text changed.
    const Case cases[] = {
        {u"SSA3,4", u"3*4/2"},
        {u"2^SSA3,4", u"2^3*4/2"},
        {u"SSA3,4+SPX5,6", u"3*4/2+5*6"},
        {u"SSA(3,4)", u"((3)*(4)/2)"},
        {u"SSA(1+2,MXS(4,6))", u"((1+2)*(MXS(4,6))/2)"},
        {u"SSB1,2,3", u"1*2*SIN(3*(180/PI))/2"},  // SIN and PI are no parameters
        {u"2SSA3,4", u"2SSA3,4"},                 // a digit before the name
        {u"XSSA3,4", u"XSSA3,4"},
    };
    for (const auto& c : cases) {
        WorkingText text(c.expression);
        FormulaExpansion expansion = expandFormulas(text, store, names);
        EXPECT_FALSE(expansion.error) << toUtf8(c.expression);
        EXPECT_EQ(text.str(), c.expected) << toUtf8(c.expression);
        EXPECT_EQ(expansion.replaced, c.expected != c.expression) << toUtf8(c.expression);
    }
}

TEST(Formulas, CountIsTheLeadingNumberOfTheFirstElementRounded) {
    // The count is the leading decimal number of slot 0, read after blanks, with the rest ignored.
    // It is rounded half to even, so 2.5 gives 2, 3.5 gives 4 and .5 gives 0. No number or a
    // negative one gives 0, and anything above 200 is capped at 200.
    const std::pair<std::u16string, int> cases[] = {
        {u"10", 10},  {u"  3", 3},   {u"7 formulas", 7}, {u"2.5", 2},   {u"3.5", 4},
        {u"2.51", 3}, {u"0.6", 1},   {u".5", 0},         {u"1.5.9", 2}, {u"", 0},
        {u"abc", 0},  {u"-3", 0},    {u"999", 200},      {u"99999999999999999999999", 200},
    };
    for (const auto& [text, expected] : cases) {
        FormulaStore store;
        store[0] = text;
        EXPECT_EQ(formulaCount(store), expected) << toUtf8(text);
    }
}

TEST(Formulas, EvaluateWithTheDefaultFormulas) {
    // Names match in any case and either width. Ssa-3,4 expands to -3*4/2 = -6, and 2^Ssa3,4 to
    // 2^3*4/2 = 8*4/2 = 16.
    expectEvaluations({
        {u"Ssa3,4", u"6"},
        {u"ssa3,4", u"6"},
        {u"ＳＳＡ３，４", u"6"},
        {u"(Ssa3,4)+1", u"7"},
        {u"2^Ssa3,4", u"16"},  // the bare body: 2^3*4/2
        {u"Ssa-3,4", u"-6"},   // only the first argument can be negative
        {u"Stx1,2,3", u"4.5"},
        {u"Ssb3,4,30", evaluateExpression(u"3*4*SIN(30*(180/PI))/2")},
        {u"Syx1", evaluateExpression(u"PI*1^2")},
    });
}

TEST(Formulas, TakeParenthesisedArgumentListsAsOneValue) {
    // With parentheses the body is grouped: 2^Ssa(3,4) is 2^((3)*(4)/2) = 2^6 = 64, and Ssa(-3,-4)
    // keeps both signs inside their parentheses, giving 6.
    expectEvaluations({
        {u"Ssa(3,4)", u"6"},
        {u"Ssa(1+2,4)", u"6"},
        {u"2^Ssa(3,4)", u"64"},
        {u"Ssa(Cyc(1),2)", evaluateExpression(u"2*PI")},
        {u"Ssa(Mxs(4,6),3)", u"3"},
        {u"Ssa(-3,-4)", u"6"},
        {u"Ssa(3,4", u"自定函数Ssa的参数错误"},  // no closing parenthesis: read as Ssa alone
    });
}

TEST(Formulas, ReportMissingAndSurplusArguments) {
    // All has 26 parameters, a to z. So All1 followed by 25 commas and 2 sets a=1 and z=2 and
    // gives 3, while 24 commas leave z missing. Ssa tolerates up to 26 commas, but a 27th
    // argument, written or marked by a 27th comma, is an error.
    const FormulaStore letters = storeOf({u"Alla+z|uses A and Z"});
    expectEvaluations({
        {u"Ssa3", u"自定函数Ssa的参数错误"},
        {u"Ssa", u"自定函数Ssa的参数错误"},
        {u"Ssa,4", u"SSA,4"},  // a comma cannot begin an argument: no call
        {u"Ssa(3)", u"自定函数Ssa的参数错误"},
        {u"Ssa()", u"自定函数Ssa的参数错误"},
        {u"Ssa3,4" + commas(25), u"6"},  // 26 commas and nothing after: no 27th
        {u"Ssa3,4" + commas(25) + u"5", u"自定函数Ssa的参数错误"},
        {u"Ssa3,4" + commas(26), u"自定函数Ssa的参数错误"},
        {u"Ssa(3,4" + commas(25) + u"5)", u"自定函数Ssa的参数错误"},
    });
    expectEvaluations({
        {u"All1" + commas(25) + u"2", u"3"},
        {u"All1" + commas(24) + u"2", u"自定函数All的参数错误"},
    }, letters);
}

TEST(Formulas, FollowTheStoreAsWritten) {
    // The first entry with a matching name wins, so dblA is never reached. A call in parentheses
    // inside a body is expanded again, while a bare one comes back as upper-cased text. Eee needs
    // all five parameters a to e, so Eee1,2,3,4,5 is 5*10 = 50 and a single argument is too few.
    const FormulaStore store = storeOf({
        u"Dbla*2|doubles",
        u"dblA*3|same name, never reached",
        u"Nes(Ssa3,a)|a call in parentheses is expanded",
        u"NepSsa3,a|a bare call is not",
        u"Eeee*10|E is a parameter",
        u"Nbaa+1",  // no description: the body runs to the end
        u"Ssaa*b/2|",
    });
    expectEvaluations({
        {u"Dbl5", u"10"},
        {u"Nes4", u"6"},
        {u"Nep4", u"SSA3,4"},
        {u"Eee1,2,3,4,5", u"50"},
        {u"Eee5", u"自定函数Eee的参数错误"},
        {u"Nba1", u"2"},
        {u"Cyc1", u"CYC1"},  // not in this store
    }, store);
    FormulaStore counted = store;
    // A count of 1 hides every entry but Dbl, so Nba1 is no call and comes back upper-cased.
    counted[0] = u"1";
    expectEvaluations({{u"Nba1", u"NBA1"}}, counted);
}

TEST(Formulas, EndRunawayRecursionWithAnErrorText) {
    // Aaa expands into itself without end and must finish with the stack-overflow error text.
    const FormulaStore self = storeOf({u"Aaa(AAA1)|calls itself"});
    expectEvaluations({{u"Aaa1", u"错误：堆栈空间溢出"}}, self);

    // Each formula calls the next one twice: 2^30 evaluations if nothing stopped it.
    auto name = [](int i) {
        // The second letter is i/26 and the third i%26, so index 20 is QAU and index 30 is QBE.
        return std::u16string{u'Q', static_cast<char16_t>(u'A' + i / 26),
                              static_cast<char16_t>(u'A' + i % 26)};
    };
    FormulaStore doubling;
    const int count = 31;
    // Slots 1 to 30 each call the next name twice; slot 31 holds the leaf, which returns its
    // argument.
    for (int i = 0; i + 1 < count; ++i) {
        doubling[static_cast<std::size_t>(i + 1)] =
            name(i) + u"(" + name(i + 1) + u"1)+(" + name(i + 1) + u"1)|doubles";
    }
    doubling[count] = name(count - 1) + u"a|leaf";
    doubling[0] = fromUtf8(std::to_string(count));
    // QAU, at index 20, is ten levels above the leaf at index 30, so it adds 2^10 ones, which is
    // 1024. QAA starts thirty levels up and must end with the overflow text.
    expectEvaluations({{u"QAU1", u"1024"}, {u"QAA1", u"错误：堆栈空间溢出"}}, doubling);
}

}  // namespace
}  // namespace lz
