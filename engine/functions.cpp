#include "engine/functions.h"

#include "engine/bases.h"
#include "engine/capital_amount.h"
#include "engine/dates.h"
#include "engine/failure.h"
#include "engine/points24.h"
#include "engine/standard_functions.h"
#include "engine/statistics.h"

namespace lz {
namespace {

bool isArgumentCharacter(char16_t c, bool hexLetters) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'\'' ||
           (hexLetters && c >= u'A' && c <= u'F');
}

// The built-in name that starts at p, or an empty view.
std::u16string_view builtInNameAt(const WorkingText& text, std::size_t p) {
    if (p + 3 > text.size()) return {};
    // Every name starts with a capital; digit runs of long results end here.
    if (text[p] < u'A' || text[p] > u'Z') return {};
    const char16_t key[3] = {text[p], text[p + 1], text[p + 2]};
    for (std::size_t at = 0; at + 3 < kBuiltInNameList.size(); at += 4) {
        std::u16string_view name = kBuiltInNameList.substr(at, 3);
        if (name == std::u16string_view(key, 3)) return name;
    }
    return {};
}

std::u16string specialFunction(std::u16string_view name, std::u16string_view a) {
    if (name == u"WDA") return weekdayOfDate(a);
    if (name == u"DAD") return dateAfterDays(a);
    if (name == u"DDF") return daysBetweenDates(a);
    if (name == u"PJS") return averageOfNumbers(a);
    if (name == u"MXS") return commonDivisorOfNumbers(a);
    if (name == u"MIS") return commonMultipleOfNumbers(a);
    if (name == u"RSD") return solve24Points(a);
    if (name == u"HEX") return decimalToBase(a, 16);
    if (name == u"OCT") return decimalToBase(a, 8);
    if (name == u"BYT") return decimalToBase(a, 2);
    if (name == u"HEF") return baseToDecimal(a, 16);
    if (name == u"OCF") return baseToDecimal(a, 8);
    if (name == u"BYF") return baseToDecimal(a, 2);
    if (name == u"RMB") return amountInCapitals(a);
    if (name == u"PJR") return billDate(a);
    fail(FailureKind::invalidArgument);
}

}  // namespace

std::u16string takeArgumentText(const WorkingText& text, std::size_t p, bool hexLetters) {
    std::size_t start = p + 3;
    std::size_t end = start;
    if (end < text.size() && text[end] == u'-') ++end;
    while (end < text.size() && isArgumentCharacter(text[end], hexLetters)) ++end;
    return text.substr(start, end - start);
}

std::optional<std::u16string> evaluateFunctionCalls(WorkingText& text, const NameList& names) {
    // Every name starts with a capital, so only capitals are looked at, still
    // from right to left; a splice at p leaves everything before p unchanged.
    for (std::size_t p = text.findLastInRange(u'A', u'Z', text.size()); p != WorkingText::npos;
         p = text.findLastInRange(u'A', u'Z', p)) {
        std::u16string_view name = builtInNameAt(text, p);
        if (name.empty()) continue;
        bool hex = name == u"HEF";
        bool call = hex ? checkHexFunctionContext(text, p, 3, names)
                        : checkFunctionContext(text, p, 3, names);
        if (!call) continue;
        std::u16string argument = takeArgumentText(text, p, hex);
        std::u16string value = isStandardFunction(name) ? standardFunction(name, argument)
                                                        : specialFunction(name, argument);
        if (isErrorText(value)) return value;
        text.replace(p, 3 + argument.size(), value);
        checkLength(text.size());
    }
    return std::nullopt;
}

}  // namespace lz
