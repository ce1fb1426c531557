#include "engine/dates.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/ascii_text.h"
#include "engine/capital_amount.h"
#include "engine/number_reading.h"
#include "engine/prefixed_failure.h"

namespace lz {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Dates from 0001-01-01 to 9999-12-31; a year is taken as written, so 24 is
// the year 24.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr long long kMostDays = 4'000'000;  // more than the whole supported range

// The text before the next "," (the rest then starts after it), or nothing
// when the rest holds no comma.
std::optional<std::u16string_view> cutField(std::u16string_view& rest) {
    const std::size_t comma = rest.find(u',');
    if (comma == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return field;
}

struct YearAndMonth {
    std::u16string_view year, month;
};

// The fields before the first and the second comma, when a non-empty rest
// follows the second.
std::optional<YearAndMonth> cutYearAndMonth(std::u16string_view& rest) {
    const auto year = cutField(rest);
    if (!year) return std::nullopt;
    const auto month = cutField(rest);
    if (!month || rest.empty()) return std::nullopt;
    return YearAndMonth{*year, *month};
}

// A whole number written in digits only, at most 9999.
std::optional<int> datePart(std::u16string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > kLastYear) return std::nullopt;
    }
    return value;
}

struct DateFields {
    std::u16string_view year, month, day;
};

// Throws a conversion failure when the fields name no day of the calendar.
sys_days readDate(const DateFields& fields) {
    const auto y = datePart(fields.year);
    const auto m = datePart(fields.month);
    const auto d = datePart(fields.day);
    if (!y || !m || !d || *y < kFirstYear) fail(FailureKind::typeMismatch);
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)},
                              day{static_cast<unsigned>(*d)}};
    if (!date.ok()) fail(FailureKind::typeMismatch);
    return sys_days{date};
}

// "yyyy,mm,dd", the year with at least four digits.
std::u16string datedText(sys_days date) {
    const year_month_day ymd{date};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d,%02u,%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return fromAscii(buffer);
}

sys_days addDays(sys_days date, std::u16string_view daysText) {
    const auto days = roundedWholeNumber(leadingNumberText(daysText));
    if (!days || *days > kMostDays || *days < -kMostDays) fail(FailureKind::overflow);
    const sys_days result = date + std::chrono::days{*days};
    const sys_days first{year_month_day{year{kFirstYear}, month{1}, day{1}}};
    const sys_days last{year_month_day{year{kLastYear}, month{12}, day{31}}};
    if (result < first || result > last) fail(FailureKind::overflow);
    return result;
}

// 1 to 31 in capitals: 壹拾 for ten, so that nothing can be added in front.
std::u16string capitalDayNumber(unsigned number) {
    std::u16string text;
    if (number >= 10) {
        text += capitalDigit(static_cast<int>(number / 10));
        text += u'拾';
    }
    if (number % 10 != 0) text += capitalDigit(static_cast<int>(number % 10));
    return text;
}

std::u16string billDateText(const year_month_day& date) {
    const int yearNumber = static_cast<int>(date.year());
    const unsigned monthNumber = static_cast<unsigned>(date.month());
    const unsigned dayNumber = static_cast<unsigned>(date.day());
    std::u16string text;
    for (int place = 1000; place >= 1; place /= 10) text += capitalDigit(yearNumber / place % 10);
    text += u'年';
    // A 零 in front where a 壹 or 贰 could be written before the number.
    if (monthNumber <= 2 || monthNumber == 10) text += u'零';
    text += capitalDayNumber(monthNumber);
    text += u'月';
    if (dayNumber <= 10 || dayNumber % 10 == 0) text += u'零';
    text += capitalDayNumber(dayNumber);
    text += u'日';
    return text;
}

}  // namespace

std::u16string weekdayOfDate(std::u16string_view arguments) {
    std::u16string_view rest = arguments;
    const auto yearAndMonth = cutYearAndMonth(rest);
    if (!yearAndMonth) return u"Wda 参数错误";
    return withFailurePrefix(u"Wda 错误", [&] {
        const std::chrono::weekday weekday{readDate({yearAndMonth->year, yearAndMonth->month, rest})};
        return decimalText(weekday.iso_encoding());
    });
}

std::u16string dateAfterDays(std::u16string_view arguments) {
    std::u16string_view rest = arguments;
    const auto yearAndMonth = cutYearAndMonth(rest);
    if (!yearAndMonth) return u"Dad 参数错误";
    const auto d = cutField(rest);
    if (!d) return u"Dad 参数错误";
    return withFailurePrefix(u"Dad 错误", [&] {
        return datedText(addDays(readDate({yearAndMonth->year, yearAndMonth->month, *d}), rest));
    });
}

std::u16string daysBetweenDates(std::u16string_view arguments) {
    std::u16string_view rest = arguments;
    std::u16string_view fields[5];
    for (auto& field : fields) {
        const auto cut = cutField(rest);
        if (!cut) return u"Ddf 参数错误";
        field = *cut;
    }
    if (rest.empty()) return u"Ddf 参数错误";
    return withFailurePrefix(u"Ddf 错误", [&] {
        const sys_days from = readDate({fields[0], fields[1], fields[2]});
        const sys_days to = readDate({fields[3], fields[4], rest});
        return decimalText((to - from).count());
    });
}

std::u16string billDate(std::u16string_view arguments) {
    constexpr std::u16string_view kArgumentError = u"Pjr 参数错误";
    std::u16string_view rest = arguments;
    const auto yearAndMonth = cutYearAndMonth(rest);
    if (!yearAndMonth) return std::u16string(kArgumentError);
    try {
        return billDateText(year_month_day{readDate({yearAndMonth->year, yearAndMonth->month, rest})});
    } catch (const EngineFailure&) {
        return std::u16string(kArgumentError);
    }
}

}  // namespace lz
