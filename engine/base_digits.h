#pragma once
// Digits of the bases 2 to 16 and the texts the base conversions answer with.
#include <string>

namespace lz {

// "0" to "9", then "A" to "F" for 10 to 15.
char16_t baseDigitCharacter(int value);
// 0 to 15 for "0" to "9" and "A" to "F"; -1 for any other character.
int baseDigitValue(char16_t c);

// "16进制逆转换错误，参数不正确。": an argument that is no numeral of the base.
std::u16string baseMessage(int base);

}  // namespace lz
