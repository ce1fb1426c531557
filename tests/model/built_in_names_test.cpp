// The table of built-in functions against every list of the program that
// names them: a function added to the table and forgotten in one of these
// fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/built_in_names.h"
#include "engine/column_total.h"
#include "engine/evaluator.h"
#include "engine/folding.h"
#include "engine/text.h"
#include "model/calculator_state.h"
#include "model/hint_texts.h"
#include "model/panel_texts.h"
#include "model/parameter_request.h"

namespace lz {
namespace {

// Builds the state from the default formulas and rebuilds its token lists first, so functionTokens
// holds what a fresh start would hold.
TEST(BuiltInNames, EveryUserOfTheTableKnowsEveryName) {
    CalculatorState state;
    state.record.formulas = defaultFormulas();
    state.rebuildTokenLists();
    const std::vector<std::u16string> dialog = dialogNames(defaultFormulas());
    const NameList names(defaultFormulas());
    std::set<std::u16string_view> buttonCaptions;
    for (const auto& button : panel_texts::functionButtons) buttonCaptions.insert(button.caption);

    for (const BuiltInFunction& function : builtInFunctions()) {
        const std::string name = toUtf8(function.name);
        // Uppercasing the caption must give the name exactly.
        EXPECT_EQ(toUpperCase(function.caption), function.name) << name;
        // Looked up as the name followed by a comma.
        EXPECT_TRUE(names.contains(std::u16string(function.name) + u",")) << name;
        EXPECT_NE(std::find(dialog.begin(), dialog.end(), function.name), dialog.end()) << name;
        // The most parameters read from the default formulas must agree with the table's own
        // figure.
        EXPECT_EQ(mostParameters(function.name, defaultFormulas()), function.mostParameters) << name;
        EXPECT_NE(findHintTexts(function.name), nullptr) << name;
        EXPECT_TRUE(buttonCaptions.contains(function.caption)) << name;
        EXPECT_NE(std::find(state.functionTokens.begin(), state.functionTokens.end(),
                            function.name),
                  state.functionTokens.end())
            << name;
        // The evaluator calls it: an empty argument gives a value or the function's own error.
        EXPECT_NE(evaluateExpression(std::u16string(function.name)), function.name) << name;
    }
    // The panel's other buttons are the constants and 合计.
    for (const auto& button : panel_texts::functionButtons) {
        // A button that is no built-in must be one of the three named exceptions.
        const bool builtIn = findBuiltInFunction(toUpperCase(button.caption)) != nullptr;
        EXPECT_TRUE(builtIn || button.caption == u"pi" || button.caption == u"e" ||
                    button.caption == u"合计")
            << toUtf8(button.caption);
    }
}

TEST(BuiltInNames, TheTotalSkipsEveryFunctionWhoseValueIsNoAmount) {
    for (const BuiltInFunction& function : builtInFunctions()) {
        // A caption followed by "1=1" must give the total an amount exactly when the function is
        // not skipped by it.
        const std::u16string line = std::u16string(function.caption) + u"1=1";
        EXPECT_EQ(amountOnLine(line).has_value(), !function.skippedByTotal()) << toUtf8(line);
    }
}

// The store holds formulas named rmb, pjr and sin. Only RMB and PJR must stand alone and let a
// stored formula win, and under the default formulas no built-in yields.
TEST(BuiltInNames, OnlyTheBookkeepingNamesStandAloneAndYieldToStoredFormulas) {
    FormulaStore store;
    store[0] = u"3";
    store[1] = u"rmba*2|";
    store[2] = u"Pjra|";
    store[3] = u"Sina|";  // never stored by the manager; the built-in wins
    for (const BuiltInFunction& function : builtInFunctions()) {
        const bool bookkeeping = function.name == u"RMB" || function.name == u"PJR";
        EXPECT_EQ(function.mustStandAlone(), bookkeeping) << toUtf8(function.name);
        EXPECT_EQ(formulaWinsOver(function.name, store), bookkeeping) << toUtf8(function.name);
        EXPECT_FALSE(formulaWinsOver(function.name, defaultFormulas()));
    }
    EXPECT_EQ(findBuiltInFunction(u"RMB")->argumentError(), u"Rmb 参数错误");
    // With these formulas stored, RMB and PJR take one parameter from them, while the default PJR
    // allows 3 and SIN keeps 1.
    EXPECT_EQ(mostParameters(u"RMB", store), 1);
    EXPECT_EQ(mostParameters(u"PJR", store), 1);
    EXPECT_EQ(mostParameters(u"PJR", defaultFormulas()), 3);
    EXPECT_EQ(mostParameters(u"SIN", store), 1);
}

}  // namespace
}  // namespace lz
