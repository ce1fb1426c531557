#include "engine/capital_amount.h"

#include <algorithm>
#include <optional>

#include "engine/number_reading.h"
#include "engine/numbers.h"
#include "engine/prefixed_failure.h"

namespace lz {
namespace {

constexpr std::u16string_view kCapitalDigits = u"零壹贰叁肆伍陆柒捌玖";
// Four-digit sections from the right: 元, 万, 亿, 万亿.
constexpr std::size_t kSectionCount = 4;
constexpr std::size_t kMostYuanDigits = 4 * kSectionCount;

// One number, with "," only where thousands grouping puts it: 1,234,567 but
// not 1200,50, which would otherwise read as 120050. Ten-thousands marks are
// dropped wherever they stand, as the standard functions drop them.
std::optional<GroupedNumber> readAmount(std::u16string_view arguments) {
    std::u16string text(arguments);
    std::erase(text, u'\'');
    return readGroupedNumber(text, u",", 3);
}

// The amount in 分, rounded half up, without leading zeros ("0" for none).
std::u16string roundedFen(const GroupedNumber& amount) {
    std::u16string fen = amount.whole + amount.fraction.substr(0, 2);
    fen.append(2 - std::min<std::size_t>(amount.fraction.size(), 2), u'0');
    const bool halfOrMore = amount.fraction.size() > 2 && amount.fraction[2] >= u'5';
    return addNumbers(fen, halfOrMore ? u"1" : u"0");
}

// Whole yuan without leading zeros, not 0, at most 16 digits. A run of zeros
// between non-zero digits is one 零, also across whole zero sections; the
// zeros that end a non-zero section write nothing. The 亿 after a 万亿
// section is written even when the 亿 section is zero.
std::u16string yuanInCapitals(std::u16string_view digits) {
    static constexpr std::u16string_view kPlaceUnits[] = {u"", u"拾", u"佰", u"仟"};
    static constexpr std::u16string_view kSectionUnits[kSectionCount] = {u"", u"万", u"亿", u"万"};
    std::u16string text;
    bool zeroPending = false;
    bool sectionHasDigit = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t power = digits.size() - 1 - i;
        const int digit = digits[i] - u'0';
        if (digit == 0) {
            zeroPending = true;
        } else {
            if (zeroPending) text += u'零';
            zeroPending = false;
            text += capitalDigit(digit);
            text += kPlaceUnits[power % 4];
            sectionHasDigit = true;
        }
        if (power % 4 != 0) continue;
        const std::size_t section = power / 4;
        if (sectionHasDigit) {
            text += kSectionUnits[section];
            zeroPending = false;
        } else if (section == 2 && digits.size() > 12) {
            text += u'亿';
        }
        sectionHasDigit = false;
    }
    return text;
}

std::u16string fenInCapitals(std::u16string_view fen) {
    const std::u16string_view yuan = fen.substr(0, fen.size() - 2);
    const int jiao = fen[fen.size() - 2] - u'0';
    const int cents = fen[fen.size() - 1] - u'0';
    std::u16string text;
    const bool hasYuan = !yuan.empty();
    if (hasYuan) text = yuanInCapitals(yuan) + u'元';
    if (jiao == 0 && cents == 0) return hasYuan ? text + u'整' : u"零元整";
    if (jiao != 0) {
        if (hasYuan && yuan.back() == u'0') text += u'零';
        text += capitalDigit(jiao);
        text += u'角';
    }
    if (cents != 0) {
        if (hasYuan && jiao == 0) text += u'零';
        text += capitalDigit(cents);
        text += u'分';
    }
    return text;
}

}  // namespace

char16_t capitalDigit(int digit) { return kCapitalDigits[static_cast<std::size_t>(digit)]; }

std::u16string amountInCapitals(std::u16string_view arguments) {
    const auto amount = readAmount(arguments);
    if (!amount) return u"Rmb 参数错误";
    return withFailurePrefix(u"Rmb 错误", [&] {
        std::u16string fen = roundedFen(*amount);
        if (fen.size() > kMostYuanDigits + 2) fail(FailureKind::overflow);
        if (fen.size() < 2) fen.insert(0, 2 - fen.size(), u'0');
        const std::u16string text = fenInCapitals(fen);
        const bool zero = text == u"零元整";
        return amount->negative && !zero ? u"负" + text : text;
    });
}

}  // namespace lz
