#pragma once
// The user formula store: element 0 holds the number of formulas as decimal
// text; elements 1..200 hold entries "NNNbody|description" (NNN the name).
#include <array>
#include <string>

namespace lz {

inline constexpr int kMaxFormulas = 200;
using FormulaStore = std::array<std::u16string, kMaxFormulas + 1>;

// "10" and the ten formulas every new state starts with.
const FormulaStore& defaultFormulas();

// The number at the start of element 0 (leading blanks skipped, 0 when there
// is none), rounded to a whole number, at most 200.
int formulaCount(const FormulaStore& formulas);

}  // namespace lz
