// The input panel's fixed texts and places, and the help layout of layOutForHelp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "model/panel_help.h"
#include "model/panel_texts.h"

namespace lz {
namespace {

using namespace panel_texts;

// Counts non-overlapping hits: each search resumes after the whole piece, so "\r\n\r\n" holds two
// "\r\n".
std::size_t count(std::u16string_view text, std::u16string_view piece) {
    std::size_t n = 0;
    for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// The pages go 0, 1, 4, 2, 3 as x increases, so page 4's button stands between those of pages 1
// and 2. It shares its caption with button 1 and differs only in its help text.
TEST(PanelTexts, PageButtonsRunLeftToRightOverPagesZeroOneFourTwoThree) {
    std::vector<int> pages;
    for (const auto& button : pageButtons) pages.push_back(button.page);
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 4, 2, 3}));
    EXPECT_TRUE(std::is_sorted(pageButtons.begin(), pageButtons.end(),
                               [](const auto& a, const auto& b) { return a.x < b.x; }));
    EXPECT_EQ(pageButtons[1].caption, pageButtons[2].caption);  // both "函数"
    EXPECT_EQ(pageHelpTexts[4], u"打开自定函数页面，实质上是将公式代入表达式进行计算");
}

// The set keeps one entry per distinct (x, y), so equal sizes prove that no two keys share a
// place. Index 10 sends 8 and index 19 sends 13 rather than printable characters.
TEST(PanelTexts, KeypadFillsAFourByFiveGridAndSendsTheFixedSigns) {
    std::set<std::pair<int, int>> places;
    for (const auto& key : keypadKeys) places.insert({key.x, key.y});
    EXPECT_EQ(places.size(), keypadKeys.size());
    const std::pair<int, char16_t> sent[] = {{0, u'0'}, {9, u'9'},  {10, 8},     {11, u'.'},
                                             {12, u'＋'}, {13, u'－'}, {14, u'×'}, {15, u'÷'},
                                             {18, u'^'}, {19, 13}};
    for (const auto& [index, code] : sent) EXPECT_EQ(keypadKeys[index].sent, code) << index;
    EXPECT_EQ(keypadKeys[14].help, u"计算符号，也可以是：乘 、＊ 、× ");  // ends with a blank
    EXPECT_EQ(keypadKeys[18].caption, u"＾");
    EXPECT_EQ(keypadKeys[7].x, 120);
    EXPECT_EQ(keypadKeys[7].y, 240);  // 7 8 9 on the top row
    EXPECT_EQ(keypadKeys[19].x, 2520);
    EXPECT_EQ(keypadKeys[19].y, 2040);  // "=" bottom right
}

// Each pair gives a button index and the number of CR LF pairs expected in its help.
TEST(PanelTexts, FunctionHelpJoinsItsPiecesWithCrLfOrDirectly) {
    const std::pair<int, std::size_t> breaks[] = {{0, 3}, {1, 3}, {3, 4}, {5, 4}, {7, 1}, {14, 2}, {23, 1}};
    for (const auto& [index, crlf] : breaks) EXPECT_EQ(count(functionButtons[index].help, u"\r\n"), crlf) << index;
    // A bare CR or a bare LF would make its count exceed the CR LF count, so equal counts prove
    // every break is a whole pair.
    for (const auto& button : functionButtons) {
        // Only whole CR LF pairs, and nothing left from the quoting.
        EXPECT_EQ(count(button.help, u"\r"), count(button.help, u"\r\n")) << std::string(button.caption.begin(), button.caption.end());
        EXPECT_EQ(count(button.help, u"\n"), count(button.help, u"\r\n"));
        EXPECT_EQ(button.help.find(u'"'), button.help.npos);
    }
    // "请" + "将角度…" is joined directly; "三角" + "形两边" likewise.
    EXPECT_NE(functionButtons[0].help.find(u"转换成弧度，请将角度乘以 pi/180。"), std::u16string_view::npos);
    EXPECT_NE(functionButtons[1].help.find(u"直角三角形两边的比值"), std::u16string_view::npos);
    EXPECT_EQ(functionButtons[25].help, u"将二进制数转换成十进制数。\r\n格式：Byf(x)");
    // A lower bound on the summed length of all help texts.
    std::size_t total = 0;
    for (const auto& button : functionButtons) total += button.help.size();
    EXPECT_GT(total, 2400u);
    EXPECT_EQ(functionButtons[11].caption, u"pi");
    EXPECT_EQ(functionButtons[12].caption, u"e");
}

TEST(PanelTexts, BookkeepingButtonsComeLastInFreePlacesOfTheGrid) {
    EXPECT_EQ(functionButtons[26].caption, u"Rmb");
    EXPECT_EQ(functionButtons[27].caption, u"Pjr");
    EXPECT_NE(functionButtons[26].help.find(u"格式：Rmb金额"), std::u16string_view::npos);
    EXPECT_NE(functionButtons[27].help.find(u"格式：Pjr年,月,日"), std::u16string_view::npos);
    // Every button is 495 x 255 twips; no two may overlap.
    for (std::size_t i = 0; i < functionButtons.size(); ++i) {
        for (std::size_t j = i + 1; j < functionButtons.size(); ++j) {
            // Two buttons of equal size overlap only when they are both less than 495 apart across
            // and less than 255 apart down, so one distance at or above its size keeps them apart.
            const bool apart = std::abs(functionButtons[i].x - functionButtons[j].x) >= 495 ||
                               std::abs(functionButtons[i].y - functionButtons[j].y) >= 255;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

// The rows mix ideographic spaces (U+3000) with ASCII blanks, and exact comparison checks that
// both kinds are kept. Three rows of "=" signs are counted.
TEST(PanelTexts, UnitLinesKeepTheirMixedBlanks) {
    EXPECT_EQ(unitLines.front(), u"一、法定计量单位表");
    EXPECT_EQ(unitLines[9], u"---------面\u3000\u3000积----------");
    EXPECT_EQ(unitLines[2], u"---------长   度----------");
    EXPECT_EQ(unitLines[106], u"\u3000\u3000\u3000    ＝０．２２０加仑");
    EXPECT_EQ(unitLines.back(), u"\u3000\u3000\u3000\u3000\u3000＝４．５４６市升");
    EXPECT_EQ(std::count(unitLines.begin(), unitLines.end(), u"============================="), 3);
}

// Each step passes a help key, a label height and a frame height. A height comes back only when
// the key changes: "12" with label 405 gives 405 + 3300 = 3705, and repeating "12" with label 900
// returns nothing. Frame 450 counts as tall, so "20" gives 900 + 3400 = 4300, while frame 400 does
// not, so "14" gives 300 + 3300 = 3600. An empty key after a shown key gives 3340 or 3240.
TEST(PanelHelp, WindowFollowsTheHelpKey) {
    PanelHelp help;
    const struct {
        std::u16string key;
        int label, frame;
        std::optional<int> height;
    } steps[] = {
        {u"", 0, 300, std::nullopt},        // nothing on show yet
        {u"12", 405, 300, 3705},            // label + 3300
        {u"12", 900, 300, std::nullopt},    // same control: layout already right
        {u"20", 900, 450, 4300},            // tall frame: label + 3400
        {u"", 900, 450, 3340},
        {u"", 0, 300, std::nullopt},
        {u"14", 300, 400, 3600},            // 400 is not taller than 400
        {u"", 0, 400, 3240},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(help.layOutForHelp(step.key, step.label, step.frame), step.height)
            << std::string(step.key.begin(), step.key.end());
        // hintKey reports the last key passed, whether or not a height was returned.
        EXPECT_EQ(help.hintKey(), step.key);
    }
    // Each help key is a digit followed by the index: "1" + 4, "1" + 19, "2" + 25, and "3" + the
    // box index.
    EXPECT_EQ(pageHelpKey(4), u"14");
    EXPECT_EQ(keypadHelpKey(19), u"119");
    EXPECT_EQ(functionHelpKey(25), u"225");
    EXPECT_EQ(settingBoxHelpKey(0), u"30");
    EXPECT_EQ(settingBoxHelpKey(5), u"35");
}

}  // namespace
}  // namespace lz
