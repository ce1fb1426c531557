#pragma once
// Calls of the user's formulas: a formula name followed by its arguments is
// replaced by the formula's body with the parameters A to Z filled in.
#include <optional>
#include <string>

#include "engine/folding.h"
#include "engine/formulas.h"
#include "engine/working_text.h"

namespace lz {

struct FormulaExpansion {
    std::optional<std::u16string> error;  // "自定函数…的参数错误"
    bool replaced = false;                // at least one call was replaced
};

// One pass from the right end of the text to the left. Written as Ssa3,4 the
// arguments are the argument text after the name and the body goes in bare;
// written as Ssa(1+2,4) each argument and the whole body go in parentheses.
FormulaExpansion expandFormulas(WorkingText& text, const FormulaStore& formulas,
                                const NameList& names);

}  // namespace lz
