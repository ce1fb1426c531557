/*
 * Expands calls of the user's formulas in the working text, scanning from the right end to the
 * left. A position whose character may start a formula name is compared with each three-letter
 * formula name and then checked for a call context. Its arguments, taken from parentheses or from
 * the bare argument text, are split at the commas outside parentheses. The formula body is the
 * upper-cased text after the name up to "|"; its parameters are filled in and the result is
 * spliced over the call. A missing or surplus argument ends the pass with that formula's argument
 * error.
 */
#include "engine/formula_expansion.h"

#include <vector>

#include "engine/failure.h"
#include "engine/functions.h"

namespace lz {
namespace {

// One parameter for each letter A to Z.
constexpr std::size_t kParameterCount = 26;

bool isLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }

// Splits at the commas outside parentheses (all of them for an argument text).
std::vector<std::u16string> splitArguments(std::u16string_view list) {
    // Starts with one empty piece, so "" gives one empty piece and "1,,2" gives three. Example:
    // "1+2,(3,4)" gives "1+2" and "(3,4)".
    std::vector<std::u16string> pieces(1);
    int depth = 0;
    for (char16_t c : list) {
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        if (c == u',' && depth == 0) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// A 27th argument is one too many; an empty one after the 26th comma is ignored.
bool tooManyArguments(const std::vector<std::u16string>& pieces) {
    // Example: "1,2,…,26," splits into 27 pieces with an empty last one and is accepted.
    return pieces.size() > kParameterCount + 1 ||
           (pieces.size() == kParameterCount + 1 && !pieces.back().empty());
}

// The upper-cased body with every parameter letter replaced by its argument;
// nullopt when a parameter has no argument.
std::optional<std::u16string> fillInBody(std::u16string_view body,
                                         const std::vector<std::u16string>& pieces,
                                         bool parenthesise) {
    std::u16string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char16_t c = body[i];
        // A parameter is a lone capital with no letter on either side, so PI or SIN in a body are
        // copied as they are.
        bool parameter = isLetter(c) && (i == 0 || !isLetter(body[i - 1])) &&
                         (i + 1 == body.size() || !isLetter(body[i + 1]));
        if (!parameter) {
            out += c;
            continue;
        }
        std::size_t index = static_cast<std::size_t>(c - u'A');
        // A letter beyond the arguments given, or one whose argument is empty, makes the call
        // fail.
        if (index >= pieces.size() || pieces[index].empty()) return std::nullopt;
        // Parentheses keep an argument such as "1+2" whole inside "A*B".
        if (parenthesise) out += u'(';
        out += pieces[index];
        if (parenthesise) out += u')';
        checkLength(out.size());
    }
    return out;
}

// Example: "Ssaa*b/2|…" gives "A*B/2". An entry of three characters or fewer gives an empty body.
std::u16string bodyOf(std::u16string_view entry) {
    if (entry.size() <= 3) return {};
    std::u16string_view rest = entry.substr(3);
    return toUpperCase(rest.substr(0, rest.find(u'|')));
}

}  // namespace

FormulaExpansion expandFormulas(WorkingText& text, const FormulaStore& formulas,
                                const NameList& names) {
    FormulaExpansion result;
    const std::vector<std::u16string>& formulaNames = names.formulaNames();
    if (formulaNames.empty()) return result;

    // Splicing at p leaves everything before p unchanged, and a call nested in another's arguments
    // lies further right, so it is replaced before the outer call reads them.
    for (std::size_t p = text.size(); p-- > 0;) {
        if (!names.startsFormulaName(text[p])) continue;
        std::u16string window = text.substr(p, 3);
        std::size_t found = 0;
        while (found < formulaNames.size() && formulaNames[found] != window) ++found;
        if (found == formulaNames.size()) continue;
        if (!checkFunctionContext(text, p, 3, names)) continue;

        // formulaNames[found] comes from store element found + 1, since element 0 holds the count.
        const std::u16string& entry = formulas[found + 1];
        std::u16string argumentError = u"自定函数" + entry.substr(0, 3) + u"的参数错误";
        std::size_t close = text[p + 3] == u'(' ? text.closingParenthesis(p + 3)
                                                : WorkingText::npos;
        bool parenthesised = close != WorkingText::npos;
        // The bare form takes digits, ".", "," and "'" after the name, with no hexadecimal
        // letters.
        std::u16string argumentText = parenthesised ? text.substr(p + 4, close - p - 4)
                                                    : takeArgumentText(text, p, false);
        std::vector<std::u16string> pieces = splitArguments(argumentText);
        if (tooManyArguments(pieces)) {
            result.error = argumentError;
            return result;
        }
        std::optional<std::u16string> body = fillInBody(bodyOf(entry), pieces, parenthesised);
        if (!body) {
            result.error = argumentError;
            return result;
        }
        // The parenthesised call runs from the name through its closing parenthesis; the bare one
        // spans the name and its argument text.
        std::size_t callLength = parenthesised ? close + 1 - p : 3 + argumentText.size();
        text.replace(p, callLength, parenthesised ? u"(" + *body + u")" : *body);
        checkLength(text.size());
        result.replaced = true;
    }
    return result;
}

}  // namespace lz
