/*
 * Builds the parameter dialog's texts and reads them back. The box text is the argument list with
 * its brackets dropped and its commas turned into CR LF; acceptedArguments reverses this and skips
 * empty lines.
 */
#include "model/argument_box.h"

#include <string>

#include "engine/ascii_text.h"
#include "model/line_text.h"

namespace lz {

std::u16string argumentHeading(std::u16string_view request) {
    const std::u16string name(request.substr(0, 3));
    const std::u16string most(request.size() > 4 ? request.substr(4) : std::u16string_view{});
    // The name is the first three characters and the most is everything from the fifth on, so a
    // request under 6 characters has a one-digit most and gets the plain form.
    if (request.size() < 6) return u"“" + name + u"”需要 " + most + u" 个参数";
    return u"“" + name + u"”需要 2 至 " + most + u" 个参数";
}

std::u16string argumentBoxText(std::u16string_view argumentText) {
    std::u16string box;
    for (char16_t c : argumentText) {
        // Every bracket is dropped, nested ones included.
        if (c == u'(' || c == u')') continue;
        if (c == u',') {
            box += u"\r\n";
        } else {
            box += c;
        }
    }
    return box;
}

std::u16string argumentCountLabel(std::u16string_view boxText) {
    int count = 0;
    if (!boxText.empty()) {
        for (const auto line : splitAtLineBreaks(boxText)) count += line.empty() ? 0 : 1;
    }
    return u"现有 " + decimalText(count) + u" 个参数";
}

std::u16string acceptedArguments(std::u16string_view boxText) {
    std::u16string joined;
    for (const auto line : splitAtLineBreaks(boxText)) {
        if (line.empty()) continue;
        if (!joined.empty()) joined += u',';
        joined += line;
    }
    return u"(" + joined + u")";
}

bool enterAccepts(std::u16string_view boxText, bool caretAtEnd) {
    // The length counts the CR LF, so a single character followed by a line break is not enough.
    return boxText.size() > 3 && caretAtEnd && boxText.ends_with(u"\r\n");
}

}  // namespace lz
