#pragma once
// The hand-off between Enter after a function or formula name and the
// parameter dialog: which names ask for arguments, how many they take, and
// the argument text already standing after the name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formulas.h"

namespace lz {

// The names that open the dialog, upper case: the built-in functions, then
// the user formulas 1..formulaCount.
std::vector<std::u16string> dialogNames(const FormulaStore& formulas);

// Distinct letters A-Z of a formula body that stand alone (no letter right
// before or after them); the body runs from character 4 to the first "|".
int formulaParameterCount(std::u16string_view entry);

// The most parameters name takes: the built-in table, else the first formula
// of that name. Nothing for an unknown name; 0 for a formula without parameters.
std::optional<int> mostParameters(std::u16string_view name, const FormulaStore& formulas);

// The argument text after the caret as the dialog receives it, and how many
// characters of the line it covers (brackets are normalised to "(" and ")").
struct OldArguments {
    std::u16string text;
    std::size_t length = 0;
};
OldArguments oldArgumentText(std::u16string_view line, long long caretColumn);

}  // namespace lz
