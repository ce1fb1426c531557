#pragma once
// Calls of the built-in functions: a three-letter name directly followed
// by its argument text (SIN0.5, WDA2024,1,15).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/folding.h"
#include "engine/working_text.h"

namespace lz {

struct BuiltInFunction;

// The values of calls that must be a line's whole result (RMB, PJR): a
// capital amount with a stray character beside it would be a wrong amount
// that looks right.
class StandAloneValues {
public:
    void note(const BuiltInFunction& function, const std::u16string& value);
    // result itself when it is an error text or every noted value; otherwise
    // the argument error of the first function whose value is not all of it.
    std::u16string checked(std::u16string result) const;

private:
    struct Noted {
        const BuiltInFunction* function;
        std::u16string value;
    };
    std::vector<Noted> noted_;
};

// The argument text after the name at p: digits, ".", "," and "'" (and, when
// hexLetters, "A" to "F"), with a "-" only as its very first character.
std::u16string takeArgumentText(const WorkingText& text, std::size_t p, bool hexLetters);

// Replaces every built-in call whose context allows it by its value, from the
// right end of the text to the left, so that SINCOS0 is SIN(COS(0)). Returns
// the error text of the first call whose value holds "错误". Throws
// EngineFailure for the domain and range failures of the standard functions.
// The values that must stand alone are noted in standAlone.
std::optional<std::u16string> evaluateFunctionCalls(WorkingText& text, const NameList& names,
                                                    StandAloneValues& standAlone);

}  // namespace lz
