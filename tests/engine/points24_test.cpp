/*
 * Tests solve24Points, which reads a comma-separated text of four numbers and returns one text
 * answer. The answer is a count header followed by CR LF separated solution lines, a no-solution
 * text, or an error text that begins with "Rsd". The tables fix the full answers for small inputs,
 * the order of listed forms and arrangements, the full-width operator signs, and the printed form
 * of operands. They also fix how each field is parsed and range-checked, and show that
 * megabyte-long arguments give an answer at once.
 */
#include "engine/points24.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"

namespace lz {
namespace {

std::u16string solve(std::string_view arguments) { return solve24Points(fromUtf8(arguments)); }

// The header and the solution lines of an answer, split at CR LF.
std::vector<std::string> answerLines(std::string_view arguments) {
    // The last piece is pushed after the loop, so an answer without CR LF, such as the no-solution
    // text, is one line.
    const std::string answer = toUtf8(solve(arguments));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = answer.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(answer.substr(start, end - start));
    }
    lines.push_back(answer.substr(start));
    return lines;
}

// For "2.5,2,4,1" the two lines differ only in the order of 2.5 and 2, so arrangements of distinct
// values are listed separately.
TEST(Points24, SmallAnswersInFull) {
    const struct {
        const char* arguments;
        const char* answer;
    } cases[] = {
        // Short of 24 by about 1e-14 in double precision; equal in single precision.
        {"3,3,8,8", "共有1种解法，如下：\r\n8÷(3－8÷3)=24"},
        {"4,4,10,10", "共有1种解法，如下：\r\n(10×10－4)÷4=24"},
        {"1,5,5,5", "共有1种解法，如下：\r\n(5－1÷5)×5=24"},
        {"2.5,2,4,1", "共有2种解法，如下：\r\n(2.5×2＋1)×4=24\r\n(2×2.5＋1)×4=24"},
        {"1,1,1,1", "无解"},
        {"20,20,20,20", "无解"},
        {"0,0,0,0", "无解"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUtf8(solve(c.arguments)), c.answer) << c.arguments;
    }
}

TEST(Points24, OneTwoThreeFourListsFormsInCatalogueAndArrangementOrder) {
    const std::vector<std::string> lines = answerLines("1,2,3,4");
    // 45 lines means the header plus 44 solution lines. The first 24 are the plain product in
    // every arrangement, and the last 6 are (a+b+c)×4.
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[0], "共有44种解法，如下：");
    // The plain product in all 24 arrangements, in table order.
    const std::vector<std::string> products = {
        "1×2×3×4=24", "1×2×4×3=24", "1×3×2×4=24", "1×4×2×3=24", "1×3×4×2=24", "1×4×3×2=24",
        "2×1×3×4=24", "2×1×4×3=24", "3×1×2×4=24", "4×1×2×3=24", "3×1×4×2=24", "4×1×3×2=24",
        "2×3×1×4=24", "2×4×1×3=24", "3×2×1×4=24", "4×2×1×3=24", "3×4×1×2=24", "4×3×1×2=24",
        "2×3×4×1=24", "2×4×3×1=24", "3×2×4×1=24", "4×2×3×1=24", "3×4×2×1=24", "4×3×2×1=24",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 25), products);
    const std::vector<std::string> lastSix = {
        "(1＋2＋3)×4=24", "(1＋3＋2)×4=24", "(2＋1＋3)×4=24",
        "(3＋1＋2)×4=24", "(2＋3＋1)×4=24", "(3＋2＋1)×4=24",
    };
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), lastSix);
}

TEST(Points24, ZeroAmongTheNumbersIsNeverADivisor) {
    const std::vector<std::string> withZero = answerLines("0,4,6,1");
    // "0,4,6,1" and "0,1,2,12" both give 86 solutions, and the first is the zero added to a plain
    // product.
    ASSERT_EQ(withZero.size(), 87u);
    EXPECT_EQ(withZero[0], "共有86种解法，如下：");
    EXPECT_EQ(withZero[1], "4×6×1＋0=24");
    EXPECT_EQ(answerLines("0,1,2,12")[0], "共有86种解法，如下：");
}

TEST(Points24, SignsAndSpacingOfTheLines) {
    const std::string answer = toUtf8(solve("4,8,1,2"));
    // Form 33 alone has a blank before "=".
    EXPECT_NE(answer.find("\r\n(8－1×2)×4 =24\r\n"), std::string::npos);
    // The evaluator splices the answer into the line: no ASCII operator may show.
    EXPECT_EQ(answer.find_first_of("+-*/"), std::string::npos);
}

// Operands are printed with seven significant digits and never in exponent form. 1.23456789 prints
// as 1.234568, 019.99999999 rounds to 20, and "-0" prints as 0.
TEST(Points24, OperandsAreWrittenWithSevenSignificantDigitsInPlainDecimal) {
    const struct {
        const char* arguments;
        const char* firstLine;
    } cases[] = {
        {"1.23456789,0,12,12", "1.234568×0＋12＋12=24"},
        {".5,0,12,12", "0.5×0＋12＋12=24"},
        // Below the normal single range: held as a subnormal value.
        {"0.0000000000000000000000000000000000000000001,0,12,12",
         "0.00000000000000000000000000000000000000000009949219＋0＋12＋12=24"},
        {"0.00001,0,12,12", "0.00001×0＋12＋12=24"},
        {"0.000001234567,0,12,12", "0.000001234567×0＋12＋12=24"},
        {"019.99999999,0,12,12", "20×0＋12＋12=24"},
        {"-0,1,12,12", "0×1＋12＋12=24"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = answerLines(c.arguments);
        ASSERT_GE(lines.size(), 2u) << c.arguments;
        EXPECT_EQ(lines[1], c.firstLine) << c.arguments;
    }
}

TEST(Points24, ArgumentsAreCheckedFieldByField) {
    const struct {
        const char* arguments;
        const char* answer;
    } cases[] = {
        {"", "Rsd 参数错误"},
        {"1,2,3", "Rsd 参数错误"},
        {"1,2,3,", "Rsd 参数错误"},
        {"1,25", "Rsd 参数错误"},
        {"21,1,1,1", "Rsd 第1个参数错误"},
        {"-3,1,1,1", "Rsd 第1个参数错误"},
        {"-.5,1,1,1", "Rsd 第1个参数错误"},
        {"25,1", "Rsd 第1个参数错误"},  // checked before the missing fields
        {"-0.5", "Rsd 参数错误"},
        {"1,20.001,1,1", "Rsd 第2个参数错误"},
        {"1,1,-1,1", "Rsd 第3个参数错误"},
        {"1,2,3,20.5", "Rsd 第4个参数错误"},
        {"1,2,3,20.5,", "Rsd 第4个参数错误"},
        // 10^39 has no single-precision value; 10^38 has one, above 20.
        {"999999999999999999999999999999999999999,1,1,1", "Rsd 错误溢出"},
        {"1,1,1,-999999999999999999999999999999999999999", "Rsd 错误溢出"},
        {"99999999999999999999999999999999999999,1,1,1", "Rsd 第1个参数错误"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUtf8(solve(c.arguments)), c.answer) << c.arguments;
    }
}

// Each field is read only up to the first character that cannot continue a number. "1'9" reads as
// 1, "3.x" as 3, "4-1" as 4 and "4.0.5" as 4.0, while an empty or lettered field reads as 0.
TEST(Points24, FieldsAreReadByTheirLeadingPart) {
    const std::u16string oneToFour = solve("1,2,3,4");
    EXPECT_EQ(solve("1,2,3,4,5"), oneToFour);       // a fifth field is ignored
    EXPECT_EQ(solve("1'9,2.0,3.x,4-1"), oneToFour);  // reading stops at the first misfit
    EXPECT_EQ(solve("1,2,3,4.0.5"), oneToFour);      // one point only
    EXPECT_EQ(solve(",4,6,1"), solve("0,4,6,1"));    // an empty field is 0
    EXPECT_EQ(solve("x,4,6,1"), solve("0,4,6,1"));
    EXPECT_EQ(solve("0.00000000000000000000000000000000000000000000000001,4,6,1"),
              solve("0,4,6,1"));  // too small for single precision: 0
}

TEST(Points24, HugeArgumentsGiveATextAtOnce) {
    // A million commas give four empty fields, all read as 0, and the rest is ignored; a million
    // nines overflow. A value with a million zeros after the point reads as 0, which leaves
    // 0,1,1,1 and no solution.
    const std::u16string commas(1 << 20, u',');
    EXPECT_EQ(solve24Points(commas), u"无解");  // four empty fields, the rest ignored
    EXPECT_EQ(solve24Points(u"1,2,3,4" + commas), solve("1,2,3,4"));
    EXPECT_EQ(toUtf8(solve24Points(std::u16string(1 << 20, u'9') + u",1,1,1")), "Rsd 错误溢出");
    EXPECT_EQ(toUtf8(solve24Points(u"0." + std::u16string(1 << 20, u'0') + u"1,1,1,1")), "无解");
}

}  // namespace
}  // namespace lz
