#include "engine/functions.h"

#include <algorithm>

#include "engine/built_in_names.h"
#include "engine/failure.h"

namespace lz {
namespace {

bool isArgumentCharacter(char16_t c, bool hexLetters) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'\'' ||
           (hexLetters && c >= u'A' && c <= u'F');
}

// The built-in function whose name starts at p, or nullptr.
const BuiltInFunction* builtInAt(const WorkingText& text, std::size_t p) {
    if (p + 3 > text.size()) return nullptr;
    // Every name starts with a capital; digit runs of long results end here.
    if (text[p] < u'A' || text[p] > u'Z') return nullptr;
    const char16_t key[3] = {text[p], text[p + 1], text[p + 2]};
    return findBuiltInFunction(std::u16string_view(key, 3));
}

}  // namespace

void StandAloneValues::note(const BuiltInFunction& function, const std::u16string& value) {
    const auto same = [&](const Noted& noted) {
        return noted.function == &function && noted.value == value;
    };
    // Two different values can never both be the whole result: two are enough.
    if (noted_.size() < 2 && std::none_of(noted_.begin(), noted_.end(), same)) {
        noted_.push_back({&function, value});
    }
}

std::u16string StandAloneValues::checked(std::u16string result) const {
    // Most lines call neither: their result is not looked at again.
    if (noted_.empty() || isErrorText(result)) return result;
    for (const Noted& noted : noted_) {
        if (noted.value != result) return noted.function->argumentError();
    }
    return result;
}

std::u16string takeArgumentText(const WorkingText& text, std::size_t p, bool hexLetters) {
    std::size_t start = p + 3;
    std::size_t end = start;
    if (end < text.size() && text[end] == u'-') ++end;
    while (end < text.size() && isArgumentCharacter(text[end], hexLetters)) ++end;
    return text.substr(start, end - start);
}

std::optional<std::u16string> evaluateFunctionCalls(WorkingText& text, const NameList& names,
                                                    StandAloneValues& standAlone) {
    // Every name starts with a capital, so only capitals are looked at, still
    // from right to left; a splice at p leaves everything before p unchanged.
    for (std::size_t p = text.findLastInRange(u'A', u'Z', text.size()); p != WorkingText::npos;
         p = text.findLastInRange(u'A', u'Z', p)) {
        const BuiltInFunction* function = builtInAt(text, p);
        if (function == nullptr) continue;
        const bool hex = function->hexArgument;
        bool call = hex ? checkHexFunctionContext(text, p, 3, names)
                        : checkFunctionContext(text, p, 3, names);
        if (!call) continue;
        std::u16string argument = takeArgumentText(text, p, hex);
        std::u16string value = function->value(argument);
        if (isErrorText(value)) return value;
        if (function->mustStandAlone()) standAlone.note(*function, value);
        text.replace(p, 3 + argument.size(), value);
        checkLength(text.size());
    }
    return std::nullopt;
}

}  // namespace lz
