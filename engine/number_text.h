#pragma once
// Small helpers shared by the number-string operations.
#include <string>
#include <string_view>

#include "engine/failure.h"
#include "engine/text.h"

namespace lz {

inline constexpr std::u16string_view kZeroDivisorText = u"错误：除数不能为零";

// Addition, subtraction and multiplication read an empty operand as "0".
inline std::u16string_view trimmedOrZero(std::u16string_view s) {
    const auto trimmed = trimBlanks(s);
    return trimmed.empty() ? std::u16string_view(u"0") : trimmed;
}

// "0" to "9" give 0 to 9; any other character reads as 0.
inline int digitValue(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : 0; }

inline bool hasNonZeroDigit(std::u16string_view s) {
    for (char16_t c : s)
        if (c >= u'1' && c <= u'9') return true;
    return false;
}

inline bool isNegativeText(std::u16string_view s) { return !s.empty() && s.front() == u'-'; }

inline void checkOperands(std::u16string_view a, std::u16string_view b) {
    checkLength(a.size());
    checkLength(b.size());
}

}  // namespace lz
