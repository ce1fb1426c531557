// The texts of the parameter dialog.
#include <gtest/gtest.h>

#include "model/argument_box.h"

namespace lz {
namespace {

// The number after the comma is the most parameters: 1 and 9 give the fixed form, while 12 and
// 10000 give a range starting at 2.
TEST(ArgumentBox, HeadingHasTheFixedOrTheRangeForm) {
    EXPECT_EQ(argumentHeading(u"SIN,1"), u"“SIN”需要 1 个参数");
    EXPECT_EQ(argumentHeading(u"XYZ,9"), u"“XYZ”需要 9 个参数");
    EXPECT_EQ(argumentHeading(u"XYZ,12"), u"“XYZ”需要 2 至 12 个参数");
    EXPECT_EQ(argumentHeading(u"PJS,10000"), u"“PJS”需要 2 至 10000 个参数");
}

// Outer brackets go and each argument takes its own line, joined by CRLF. Brackets around a single
// argument go too, an empty argument keeps an empty line, and no arguments give an empty box.
TEST(ArgumentBox, FillsOneArgumentALineWithoutBrackets) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"(30)", u"30"},
        {u"(1,2,3)", u"1\r\n2\r\n3"},
        {u"((2),3)", u"2\r\n3"},
        {u"1,,3", u"1\r\n\r\n3"},
        {u"", u""},
        {u"()", u""},
    };
    for (const auto& [argumentText, box] : cases) EXPECT_EQ(argumentBoxText(argumentText), box);
}

// Empty lines are neither counted nor accepted, but a line holding a space is; accepted lines are
// joined by commas inside brackets.
TEST(ArgumentBox, CountsAndAcceptsTheLinesThatAreNotEmpty) {
    const struct {
        std::u16string box;
        std::u16string label, accepted;
    } cases[] = {
        {u"", u"现有 0 个参数", u"()"},
        {u"1\r\n\r\n3", u"现有 2 个参数", u"(1,3)"},
        {u"5\r\n", u"现有 1 个参数", u"(5)"},
        {u" \r\n-2", u"现有 2 个参数", u"( ,-2)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(argumentCountLabel(c.box), c.label);
        EXPECT_EQ(acceptedArguments(c.box), c.accepted);
    }
}

// Enter accepts only with the flag set and a text of more than three characters ending in CRLF.
TEST(ArgumentBox, EnterAcceptsOnlyAfterALineBreakAtTheEnd) {
    EXPECT_FALSE(enterAccepts(u"5\r\n", true));  // only 3 characters
    EXPECT_TRUE(enterAccepts(u"5\r\n\r\n", true));
    EXPECT_TRUE(enterAccepts(u"30\r\n", true));
    EXPECT_FALSE(enterAccepts(u"30\r\n", false));
    EXPECT_FALSE(enterAccepts(u"300", true));
}

}  // namespace
}  // namespace lz
