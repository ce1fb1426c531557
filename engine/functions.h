#pragma once
// Calls of the built-in functions: a three-letter name directly followed
// by its argument text (SIN0.5, WDA2024,1,15).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/folding.h"
#include "engine/working_text.h"

namespace lz {

// The argument text after the name at p: digits, ".", "," and "'" (and, when
// hexLetters, "A" to "F"), with a "-" only as its very first character.
std::u16string takeArgumentText(const WorkingText& text, std::size_t p, bool hexLetters);

// Replaces every built-in call whose context allows it by its value, from the
// right end of the text to the left, so that SINCOS0 is SIN(COS(0)). Returns
// the error text of the first call whose value holds "错误". Throws
// EngineFailure for the domain and range failures of the standard functions.
std::optional<std::u16string> evaluateFunctionCalls(WorkingText& text, const NameList& names);

}  // namespace lz
