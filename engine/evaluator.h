#pragma once
// The one entry of the engine: an expression line in, its value out (a tidy
// number string with at most 200 fraction digits, an error text holding
// "错误", or whatever text is left when nothing more can be reduced).
// Never throws.
#include <string>
#include <string_view>

#include "engine/folding.h"
#include "engine/formulas.h"
#include "engine/progress.h"

namespace lz {

std::u16string evaluateExpression(std::u16string_view text, const FormulaStore& formulas,
                                  PowerProgress& progress);
// The same with the name list of the formulas built once by the caller, for
// many lines evaluated with one formula store.
std::u16string evaluateExpression(std::u16string_view text, const FormulaStore& formulas,
                                  const NameList& names, PowerProgress& progress);

// With the default formulas and no progress display.
std::u16string evaluateExpression(std::u16string_view text);

}  // namespace lz
