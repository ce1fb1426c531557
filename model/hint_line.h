#pragma once
// The hint line under the editor: where the caret is and what the
// sign, digit, constant or name just before it means, or the names that
// begin with the letters just typed; with a selection, its length and what
// the selected token means.
#include <string>

#include "model/calculator_state.h"

namespace lz {

// The text refreshHint puts into the hint line for the live record.
std::u16string hintText(const CalculatorState& state);

}  // namespace lz
