/*
 * Lists the names that open the parameter dialog, counts a name's parameters from the built-in
 * table or from a formula's body, and reads the argument text after the caret. Formulas are
 * matched by their first three characters, upper-cased, searched in store order 1..formulaCount.
 */
#include "model/parameter_request.h"

#include <bitset>

#include "engine/ascii_text.h"
#include "engine/built_in_names.h"
#include "model/line_text.h"

namespace lz {
namespace {

bool isLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }

bool isOpening(char16_t c) {
    return c == u'（' || c == u'［' || c == u'｛' || c == u'[' || c == u'{' || c == u'(';
}

bool isClosing(char16_t c) {
    return c == u'）' || c == u'］' || c == u'｝' || c == u']' || c == u'}' || c == u')';
}

bool isArgumentCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'\'';
}

}  // namespace

std::vector<std::u16string> dialogNames(const FormulaStore& formulas) {
    std::vector<std::u16string> names;
    for (const BuiltInFunction& function : builtInFunctions()) names.emplace_back(function.name);
    const int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) {
        names.push_back(upperAscii(leftPart(formulas[static_cast<std::size_t>(i)], 3)));
    }
    return names;
}

int formulaParameterCount(std::u16string_view entry) {
    // Example: the body "A*X+AB|note" marks A and X but not the A and B of "AB", giving 2.
    std::u16string body = upperAscii(partFrom(entry, 4));
    body = body.substr(0, body.find(u'|'));
    std::bitset<26> marked;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (!isLetter(body[i])) continue;
        const bool letterBefore = i > 0 && isLetter(body[i - 1]);
        const bool letterAfter = i + 1 < body.size() && isLetter(body[i + 1]);
        if (!letterBefore && !letterAfter) marked.set(static_cast<std::size_t>(body[i] - u'A'));
    }
    return static_cast<int>(marked.count());
}

std::optional<int> mostParameters(std::u16string_view name, const FormulaStore& formulas) {
    const BuiltInFunction* function = findBuiltInFunction(name);
    // When formulaWinsOver holds, the formula list is searched instead; if no formula matches, the
    // result is nothing even though a built-in exists.
    if (function != nullptr && !formulaWinsOver(name, formulas)) return function->mostParameters;
    const int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) {
        const auto& entry = formulas[static_cast<std::size_t>(i)];
        if (upperAscii(leftPart(entry, 3)) == name) return formulaParameterCount(entry);
    }
    return std::nullopt;
}

OldArguments oldArgumentText(std::u16string_view line, long long caretColumn) {
    const std::u16string rest = partFrom(line, caretColumn);
    OldArguments found;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char16_t c = rest[i];
        if (isClosing(c)) {
            found.text += u')';
        } else if (isOpening(c)) {
            found.text += u'(';
        } else if (isArgumentCharacter(c) || (c == u'-' && i == 1)) {
            found.text += c;
        } else {
            break;
        }
        found.length = i + 1;
        // Reading stops after the first closing bracket, so only one bracketed group is taken; any
        // other character stops earlier without being counted in length.
        if (isClosing(c)) break;
    }
    return found;
}

}  // namespace lz
