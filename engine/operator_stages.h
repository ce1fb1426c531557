#pragma once
// The operator stages of an evaluation: powers, then products and
// quotients, then sums and differences, each reduced from left to right.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/progress.h"
#include "engine/working_text.h"

namespace lz {

// Both neighbours of the operator at p must be a digit, "-", "." or "(";
// an operator at either end of the text fails.
bool checkOperatorContext(const WorkingText& text, std::size_t p);

// The operands of the operator at p, as they stand in the text (grouping
// marks included): [leftStart, p) and [p + 1, rightEnd).
struct OperandSpan {
    std::size_t leftStart;
    std::size_t rightEnd;
};
OperandSpan scanOperands(const WorkingText& text, std::size_t p);

// Each stage rewrites the text until no operator of its kind is left and
// returns nothing, or returns the error text that ends the evaluation.
// Throws EngineFailure(overflow) when the text outgrows the length limit.
std::optional<std::u16string> reducePowers(WorkingText& text, PowerProgress& progress);
std::optional<std::u16string> reduceProducts(WorkingText& text);
std::optional<std::u16string> reduceSums(WorkingText& text);

}  // namespace lz
