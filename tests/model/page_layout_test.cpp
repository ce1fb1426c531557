#include "model/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lz {
namespace {

// ASCII half as wide as other characters, as in most CJK fonts; 10 units a line.
class FixedMeasure : public TextMeasure {
public:
    double width(std::u16string_view text) const override { return text.front() < 0x80 ? 1 : 2; }
    double lineHeight() const override { return 10; }
};

std::vector<std::u16string> textsOf(const PrintedPage& page) {
    std::vector<std::u16string> texts;
    for (const PrintedLine& line : page.lines) texts.push_back(line.text);
    return texts;
}

TEST(PageLayout, WrapsAtTheWidthWithoutLosingOrSplittingCharacters) {
    const FixedMeasure measure;
    struct Case {
        std::u16string line;
        double width;
        std::vector<std::u16string> pieces;
    } cases[] = {
        {u"", 10, {u""}},
        {u"1234567890", 10, {u"1234567890"}},
        {u"12345678901", 10, {u"1234567890", u"1"}},
        {u"壹拾万柒仟元零伍角叁分", 10, {u"壹拾万柒仟", u"元零伍角叁", u"分"}},
        {u"12壹拾万柒", 5, {u"12壹", u"拾万", u"柒"}},
        {u"壹壹", 1, {u"壹", u"壹"}},  // wider than the page: one a piece, never cut
        {u"a\U0001F600b", 3, {u"a\U0001F600", u"b"}},  // a surrogate pair stays whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapLine(c.line, measure, c.width), c.pieces);
    }
}

TEST(PageLayout, BreaksPagesAndKeepsEmptyLinesInside) {
    const FixedMeasure measure;
    const std::vector<std::u16string> lines = {u"1+1=2", u"", u"12345678901234567890123", u"合计=2", u"", u""};
    const auto printed = printedLines(lines);
    ASSERT_EQ(printed.size(), 4u);  // the empty lines after the last text are not printed
    const auto pages = layOutPages(printed, measure, {10, 30}, pageHeader(u"2026-01-15 09:30"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(textsOf(pages[0]), (std::vector<std::u16string>{u"1+1=2", u"", u"1234567890"}));
    EXPECT_EQ(textsOf(pages[1]), (std::vector<std::u16string>{u"1234567890", u"123", u"合计=2"}));
    EXPECT_EQ(pages[1].lines[1].lineNumber, 3);
    EXPECT_EQ(pages[1].lines[2].lineNumber, 4);
    for (const auto& page : pages) EXPECT_EQ(page.header, u"岚舟计算器    2026-01-15 09:30");
    EXPECT_EQ(pages[0].footer, u"第 1 页，共 2 页");
    EXPECT_EQ(pages[1].footer, u"第 2 页，共 2 页");
}

TEST(PageLayout, AThousandFullLinesFillTheExpectedPages) {
    const FixedMeasure measure;
    // 500 characters each at 2 units, on a body 200 wide: 5 printed lines a
    // sheet line, 50 a page.
    const std::vector<std::u16string> lines(1000, std::u16string(500, u'壹'));
    const auto pages = layOutPages(lines, measure, {200, 500}, u"");
    EXPECT_EQ(pages.size(), 100u);
    EXPECT_EQ(pages.back().footer, u"第 100 页，共 100 页");
    EXPECT_EQ(pages.back().lines.back().lineNumber, 1000);
}

TEST(PageLayout, NoLinesGiveOneEmptyPage) {
    const FixedMeasure measure;
    const std::vector<std::u16string> lines(1000);
    const auto pages = layOutPages(printedLines(lines), measure, {100, 100}, u"");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].lines.empty());
    EXPECT_EQ(pages[0].footer, u"第 1 页，共 1 页");
}

TEST(PageLayout, FontShrinksToFitButNotBelowTheLegibleSize) {
    EXPECT_DOUBLE_EQ(fittedPointSize(12, 400, 500, 8), 12);  // fits: unchanged
    EXPECT_DOUBLE_EQ(fittedPointSize(12, 600, 500, 8), 10);
    EXPECT_DOUBLE_EQ(fittedPointSize(12, 6000, 500, 8), 8);
    EXPECT_DOUBLE_EQ(fittedPointSize(6, 6000, 500, 8), 6);  // a small editor font is not enlarged
}

}  // namespace
}  // namespace lz
