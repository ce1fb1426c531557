#include "model/parameter_request.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/folding.h"
#include "model/line_text.h"

namespace lz {
namespace {

struct BuiltIn {
    std::u16string_view name;
    int most;
};

constexpr std::array<BuiltIn, 26> kBuiltIns{{
    {u"SIN", 1}, {u"COS", 1}, {u"TAN", 1}, {u"LOG", 1}, {u"ABS", 1},    {u"ATN", 1},
    {u"EXP", 1}, {u"FIX", 1}, {u"INT", 1}, {u"SGN", 1}, {u"SQR", 1},    {u"WDA", 3},
    {u"DAD", 4}, {u"DDF", 6}, {u"PJS", 10000}, {u"MXS", 1000}, {u"MIS", 1000}, {u"RSD", 4},
    {u"HEX", 1}, {u"HEF", 1}, {u"OCT", 1}, {u"OCF", 1}, {u"BYT", 1}, {u"BYF", 1},
    {u"RMB", 1}, {u"PJR", 3},
}};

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
    for (const auto& builtIn : kBuiltIns) names.emplace_back(builtIn.name);
    const int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) {
        names.push_back(upperAscii(leftPart(formulas[static_cast<std::size_t>(i)], 3)));
    }
    return names;
}

int formulaParameterCount(std::u16string_view entry) {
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
    const auto builtIn = std::find_if(kBuiltIns.begin(), kBuiltIns.end(),
                                      [&](const BuiltIn& b) { return b.name == name; });
    const bool found = builtIn != kBuiltIns.end();
    if (found && !isBookkeepingName(name)) return builtIn->most;
    const int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) {
        const auto& entry = formulas[static_cast<std::size_t>(i)];
        if (upperAscii(leftPart(entry, 3)) == name) return formulaParameterCount(entry);
    }
    if (found) return builtIn->most;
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
        if (isClosing(c)) break;
    }
    return found;
}

}  // namespace lz
