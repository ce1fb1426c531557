/*
 * Converts number texts between UTF-16 and ASCII one code unit at a time, and writes integers and
 * significant-digit strings as plain decimal text.
 */
#include "engine/ascii_text.h"

#include <charconv>

namespace lz {

std::u16string fromAscii(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::string toAscii(std::u16string_view text) {
    std::string ascii(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) ascii[i] = static_cast<char>(text[i]);
    return ascii;
}

std::u16string upperAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return out;
}

std::u16string decimalText(long long value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return fromAscii({buffer, end});
}

std::u16string plainDecimalText(std::string digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (exponent < 0) {
        // Digits 25 with exponent -2 give 0.025: one zero after the point, then the digits.
        return fromAscii("0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        // Digits 12 with exponent 3 are padded to four whole digits: 1200.
        return fromAscii(digits + std::string(wholeDigits - digits.size(), '0'));
    }
    // Digits 125 with exponent 1 split after two whole digits: 12.5.
    return fromAscii(digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits));
}

}  // namespace lz
