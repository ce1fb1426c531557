/*
 * Maps values 0 to 15 to numeral characters and back, and words the base error.
 */
#include "engine/base_digits.h"

#include "engine/ascii_text.h"

namespace lz {

char16_t baseDigitCharacter(int value) {
    return static_cast<char16_t>(value < 10 ? u'0' + value : u'A' + (value - 10));
}

int baseDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    // Lower-case a to f give -1.
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

std::u16string baseMessage(int base) { return decimalText(base) + u"进制逆转换错误，参数不正确。"; }

}  // namespace lz
