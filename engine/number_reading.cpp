#include "engine/number_reading.h"

namespace lz {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr std::int64_t kLargestMagnitude = 1'000'000'000'000'000'000;

}  // namespace

std::u16string_view leadingNumberText(std::u16string_view s) {
    std::size_t end = 0;
    if (end < s.size() && s[end] == u'-') ++end;
    bool pointSeen = false;
    while (end < s.size() && (isDigit(s[end]) || (s[end] == u'.' && !pointSeen))) {
        if (s[end] == u'.') pointSeen = true;
        ++end;
    }
    return s.substr(0, end);
}

bool isDecimalNumberText(std::u16string_view s) {
    if (leadingNumberText(s).size() != s.size()) return false;
    for (char16_t c : s)
        if (isDigit(c)) return true;
    return false;
}

std::optional<std::int64_t> roundedWholeNumber(std::u16string_view numberText) {
    const bool negative = numberText.starts_with(u'-');
    if (negative) numberText.remove_prefix(1);
    const std::size_t point = numberText.find(u'.');
    std::u16string_view whole = numberText.substr(0, point);
    std::u16string_view fraction =
        point == std::u16string_view::npos ? std::u16string_view{} : numberText.substr(point + 1);

    std::int64_t magnitude = 0;
    for (char16_t c : whole) {
        if (magnitude > kLargestMagnitude / 10) return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
    }
    if (!fraction.empty()) {
        const bool aboveHalf = fraction[0] > u'5' ||
                               (fraction[0] == u'5' &&
                                fraction.substr(1).find_first_not_of(u'0') != std::u16string_view::npos);
        const bool exactlyHalf = fraction[0] == u'5' && !aboveHalf;
        if (aboveHalf || (exactlyHalf && magnitude % 2 == 1)) ++magnitude;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace lz
