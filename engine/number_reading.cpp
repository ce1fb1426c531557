/*
 * Reads number texts. leadingNumberText finds the longest prefix made of an optional "-", digits
 * and at most one point. roundedWholeNumber turns such text into a 64-bit integer, rounding half
 * to even. readGroupedNumber strips a sign, splits at the point and uses groupedDigits to check
 * each part's digit groups against the given marks.
 */
#include "engine/number_reading.h"

namespace lz {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The largest magnitude read is about 10^18.
constexpr std::int64_t kLargestMagnitude = 1'000'000'000'000'000'000;

// The digits of a whole or fraction part whose groups, split at the marks,
// hold groupSize digits each, except the one farthest from the point, which
// holds 1 to groupSize. A part without marks may hold any number of digits.
std::optional<std::u16string> groupedDigits(std::u16string_view part, std::u16string_view marks,
                                            std::size_t groupSize, bool wholePart) {
    std::u16string digits;
    std::size_t groupCount = 0;
    bool farGroupFits = true;
    bool innerGroupsFit = true;
    std::size_t groupStart = 0;
    for (;;) {
        const std::size_t mark = part.find_first_of(marks, groupStart);
        // When no mark follows, substr clamps the group to the rest of the part.
        const std::u16string_view group = part.substr(groupStart, mark - groupStart);
        for (char16_t c : group)
            if (!isDigit(c)) return std::nullopt;
        digits += group;
        // The far group is the first one in a whole part and the last one in a fraction part.
        // Example with groupSize 3: "1,234" passes, "12,34" fails on its inner group.
        const bool far = wholePart ? groupCount == 0 : mark == std::u16string_view::npos;
        if (far) {
            farGroupFits = !group.empty() && group.size() <= groupSize;
        } else if (group.size() != groupSize) {
            innerGroupsFit = false;
        }
        ++groupCount;
        if (mark == std::u16string_view::npos) break;
        groupStart = mark + 1;
    }
    // With a single group no size rule applies, so a part without marks may be empty or of any
    // length.
    if (groupCount > 1 && !(farGroupFits && innerGroupsFit)) return std::nullopt;
    return digits;
}

}  // namespace

std::u16string_view leadingNumberText(std::u16string_view s) {
    std::size_t end = 0;
    if (end < s.size() && s[end] == u'-') ++end;
    bool pointSeen = false;
    // Only the first point is taken: "1.2.3" gives "1.2".
    while (end < s.size() && (isDigit(s[end]) || (s[end] == u'.' && !pointSeen))) {
        if (s[end] == u'.') pointSeen = true;
        ++end;
    }
    return s.substr(0, end);
}

bool isDecimalNumberText(std::u16string_view s) {
    // The whole text must be a number with at least one digit, so "-" and "." are rejected.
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
        // Stops before a digit could push the value past about 10^18, well inside int64_t.
        if (magnitude > kLargestMagnitude / 10) return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
    }
    if (!fraction.empty()) {
        // Only the first fraction digit, and whether any nonzero digit follows it, decide the
        // rounding: "2.5" gives 2, "3.5" gives 4, "2.51" gives 3.
        const bool aboveHalf = fraction[0] > u'5' ||
                               (fraction[0] == u'5' &&
                                fraction.substr(1).find_first_not_of(u'0') != std::u16string_view::npos);
        const bool exactlyHalf = fraction[0] == u'5' && !aboveHalf;
        if (aboveHalf || (exactlyHalf && magnitude % 2 == 1)) ++magnitude;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<GroupedNumber> readGroupedNumber(std::u16string_view text, std::u16string_view marks,
                                               std::size_t groupSize) {
    GroupedNumber number;
    // A leading "+" is accepted and dropped.
    if (text.starts_with(u'-') || text.starts_with(u'+')) {
        number.negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(u'.');
    auto whole = groupedDigits(text.substr(0, point), marks, groupSize, true);
    if (!whole) return std::nullopt;
    number.whole = std::move(*whole);
    if (point != std::u16string_view::npos) {
        auto fraction = groupedDigits(text.substr(point + 1), marks, groupSize, false);
        if (!fraction) return std::nullopt;
        number.fraction = std::move(*fraction);
    }
    // Example: "." or "-" hold no digit in either part and are rejected.
    if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
    return number;
}

}  // namespace lz
