/*
 * Runs each expression of a table through evaluateExpression and compares the returned text with
 * the expected text. It uses the default formula store unless another one is passed.
 */
#pragma once
// Tables of expressions and the results evaluateExpression must give.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/evaluator.h"
#include "engine/text.h"

namespace lz {

struct EvaluationCase {
    std::u16string expression;
    std::u16string expected;
};

inline void expectEvaluations(std::initializer_list<EvaluationCase> cases,
                              const FormulaStore& formulas = defaultFormulas()) {
    for (const auto& c : cases) {
        // The expression is streamed into the failure message as UTF-8, so a failing row can be
        // found in a long table.
        EXPECT_EQ(evaluateExpression(c.expression, formulas, nullProgress()), c.expected)
            << toUtf8(c.expression);
    }
}

}  // namespace lz
