/*
 * Tests three date functions that take comma-separated fields as text: the weekday of a date, the
 * date a given number of days later, and the day count between two dates. The tables separate
 * three failures: too few fields give the argument error, unreadable or impossible values give the
 * type-mismatch error, and results outside years 1 to 9999 give the overflow error. A final test
 * feeds 200,000-character arguments to make sure each function still returns an error text.
 */
#include "engine/dates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text.h"

namespace lz {
namespace {

// Both fields are UTF-8; arguments holds the comma-separated fields, and expected holds the result
// or its error text.
struct DateCase {
    const char* arguments;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.arguments; }

// Weekdays run from 1 for Monday to 7 for Sunday, so 2024-01-21, a Sunday, gives "7".
class WeekdayOfDate : public testing::TestWithParam<DateCase> {};
TEST_P(WeekdayOfDate, GivesTheText) {
    EXPECT_EQ(toUtf8(weekdayOfDate(fromUtf8(GetParam().arguments))), GetParam().expected);
}
// Fields past the third are not rejected as extra. They stay inside the day field, so "15,3" fails
// as a day value rather than as a field count.
INSTANTIATE_TEST_SUITE_P(Table, WeekdayOfDate, testing::Values(
    DateCase{"2024,1,15", "1"},
    DateCase{"2000,2,29", "2"},
    DateCase{"2024,1,21", "7"},
    DateCase{"2024,01,015", "1"},              // leading zeros kept and read
    DateCase{"1,1,1", "1"},                     // the earliest supported day, a Monday
    DateCase{"9999,12,31", "5"},
    DateCase{"24,1,15", "1"},                   // the year 24, not 2024
    DateCase{"2024,1", "Wda 参数错误"},
    DateCase{"2024,1,", "Wda 参数错误"},
    DateCase{"2024", "Wda 参数错误"},
    DateCase{"", "Wda 参数错误"},
    DateCase{"2024,1,15,3", "Wda 错误类型不匹配"},  // the day field is "15,3"
    DateCase{"-2024,1,15", "Wda 错误类型不匹配"},
    DateCase{"2024,2,30", "Wda 错误类型不匹配"},
    DateCase{"2023,2,29", "Wda 错误类型不匹配"},
    DateCase{"1900,2,29", "Wda 错误类型不匹配"},
    DateCase{"2024,13,1", "Wda 错误类型不匹配"},
    DateCase{"2024,0,1", "Wda 错误类型不匹配"},
    DateCase{"0,1,1", "Wda 错误类型不匹配"},
    DateCase{"10000,1,1", "Wda 错误类型不匹配"},
    DateCase{"2024.5,1,1", "Wda 错误类型不匹配"},
    DateCase{"2'024,1,1", "Wda 错误类型不匹配"},
    DateCase{",1,1", "Wda 错误类型不匹配"},
    DateCase{"99999999999999999999,1,1", "Wda 错误类型不匹配"}));

// The fourth field is the number of days. Reading stops at the first character it cannot use, and
// an empty or unreadable count means 0. Fractions round half to even, so 1.5 and 2.5 both add 2,
// and -1.5 takes 2023-12-30. The result year is zero-padded to four digits.
class DateAfterDays : public testing::TestWithParam<DateCase> {};
TEST_P(DateAfterDays, GivesTheText) {
    EXPECT_EQ(toUtf8(dateAfterDays(fromUtf8(GetParam().arguments))), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, DateAfterDays, testing::Values(
    DateCase{"2024,1,31,30", "2024,03,01"},
    DateCase{"2024,1,15,10", "2024,01,25"},
    DateCase{"2024,1,15,", "2024,01,15"},      // an empty number of days is 0
    DateCase{"2024,1,15,-15", "2023,12,31"},
    DateCase{"2024,1,15,10'5", "2024,01,25"},  // reading stops at the mark
    DateCase{"2024,1,15,x", "2024,01,15"},
    DateCase{"2024,1,15,10,5", "2024,01,25"},
    DateCase{"2024,1,1,1.5", "2024,01,03"},    // a half goes to the even neighbour
    DateCase{"2024,1,1,2.5", "2024,01,03"},
    DateCase{"2024,1,1,2.50001", "2024,01,04"},
    DateCase{"2024,1,1,0.4999", "2024,01,01"},
    DateCase{"2024,1,1,-1.5", "2023,12,30"},
    DateCase{"2024,1,1,-0.5", "2024,01,01"},
    DateCase{"24,1,15,1", "0024,01,16"},       // the year keeps four digits
    DateCase{"9999,12,31,0", "9999,12,31"},
    DateCase{"1,1,1,0", "0001,01,01"},
    DateCase{"2024,1,15", "Dad 参数错误"},
    DateCase{"2024,1,", "Dad 参数错误"},
    DateCase{"2024,1", "Dad 参数错误"},
    DateCase{"2024", "Dad 参数错误"},
    DateCase{"2024,2,30,1", "Dad 错误类型不匹配"},
    DateCase{"2024,1,15.5,1", "Dad 错误类型不匹配"},
    DateCase{"9999,12,31,1", "Dad 错误溢出"},
    DateCase{"1,1,1,-1", "Dad 错误溢出"},
    DateCase{"2024,1,1,4000000", "Dad 错误溢出"},
    DateCase{"2024,1,1,99999999999999999999999999", "Dad 错误溢出"},
    DateCase{"2024,1,1,-99999999999999999999999999", "Dad 错误溢出"}));

// The result is the second date minus the first, so it is negative when the second is earlier:
// 2024-03-01 to 2024-02-01 gives -29 because February 2024 has 29 days.
class DaysBetweenDates : public testing::TestWithParam<DateCase> {};
TEST_P(DaysBetweenDates, GivesTheText) {
    EXPECT_EQ(toUtf8(daysBetweenDates(fromUtf8(GetParam().arguments))), GetParam().expected);
}
// 1900 is no leap year and 2000 is, and 3,652,058 is the whole span from 0001-01-01 to 9999-12-31.
INSTANTIATE_TEST_SUITE_P(Table, DaysBetweenDates, testing::Values(
    DateCase{"2024,1,1,2025,1,1", "366"},
    DateCase{"2024,3,1,2024,2,1", "-29"},
    DateCase{"1900,2,28,1900,3,1", "1"},
    DateCase{"2000,2,28,2000,3,1", "2"},
    DateCase{"2024,1,15,2024,1,15", "0"},
    DateCase{"1,1,1,9999,12,31", "3652058"},
    DateCase{"2024,1,1,2025,1", "Ddf 参数错误"},
    DateCase{"2024,1,1,2025,1,", "Ddf 参数错误"},
    DateCase{"2024,1,1", "Ddf 参数错误"},
    DateCase{"", "Ddf 参数错误"},
    DateCase{"2024,2,30,2024,3,1", "Ddf 错误类型不匹配"},
    DateCase{"2024,3,1,2024,2,30", "Ddf 错误类型不匹配"},
    DateCase{"2024,1,1,2025,1,1,7", "Ddf 错误类型不匹配"}));  // day2 is "1,7"

// Field counting and digit reading must end on a 200,000-character input with an error text rather
// than a result.
TEST(DateFunctions, HugeArgumentsGiveATextQuickly) {
    const std::u16string commas(200'000, u',');
    const std::u16string digits = u"2024,1," + std::u16string(200'000, u'1');
    for (const auto& text : {commas, digits}) {
        EXPECT_NE(weekdayOfDate(text).find(u"错误"), std::u16string::npos);
        EXPECT_NE(dateAfterDays(text).find(u"错误"), std::u16string::npos);
        EXPECT_NE(daysBetweenDates(text).find(u"错误"), std::u16string::npos);
    }
    // A count of 200,000 nines cannot be held as a day number and must still give the overflow
    // text.
    EXPECT_EQ(dateAfterDays(u"2024,1,1," + std::u16string(200'000, u'9')), u"Dad 错误溢出");
}

}  // namespace
}  // namespace lz
