#pragma once
// Small helpers shared by the number-string operations.
#include <optional>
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

// What every division does before it divides: both operands checked and
// trimmed, and the quotient when no division is needed: "0" for a dividend
// "0" (or empty), whatever the divisor, and the zero-divisor text for a
// divisor without a non-zero digit.
inline std::optional<std::u16string> quotientWithoutDividing(std::u16string_view& a, std::u16string_view& b) {
    checkOperands(a, b);
    a = trimBlanks(a);
    if (a.empty() || a == u"0") return u"0";
    b = trimBlanks(b);
    if (!hasNonZeroDigit(b)) return std::u16string(kZeroDivisorText);
    return std::nullopt;
}

}  // namespace lz
