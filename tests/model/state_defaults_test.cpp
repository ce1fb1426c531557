#include "model/state_defaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/calculator_state.h"

namespace lz {
namespace {

TEST(StateDefaults, NewRecordHoldsTheDefaults) {
    const StateRecord r = defaultStateRecord(28800, 18000);
    for (const auto& line : r.lines) EXPECT_EQ(line, u"");
    EXPECT_EQ(r.decimals, 24);
    EXPECT_EQ(r.groupThousands, 0);
    EXPECT_EQ(r.groupTenThousands, 0);
    EXPECT_EQ(r.copyResult, 0);
    EXPECT_EQ(r.saveOnClose, -1);
    EXPECT_EQ(r.fontName, u"宋体");
    EXPECT_EQ(r.fontSize, 14);
    EXPECT_EQ(r.fontBold, -1);
    EXPECT_EQ(r.fontItalic, 0);
    EXPECT_EQ(r.fontStrikethrough, 0);
    EXPECT_EQ(r.fontUnderline, 0);
    EXPECT_EQ(r.replaceInput, -1);
    EXPECT_EQ(r.formulas[0], u"10");
    EXPECT_EQ(r.formulas[1], u"Ssaa*b/2|计算三角形面积，Ssa(底,高)");
    EXPECT_EQ(r.formulas[10], u"Syxpi*a^2|计算圆形面积，Ssa(半径)");
    EXPECT_EQ(r.formulas[11], u"");
    EXPECT_EQ(r.windowLeft, 14400);
    EXPECT_EQ(r.windowTop, 9000);
    EXPECT_EQ(r.windowHeight, 4100);
    EXPECT_EQ(r.windowWidth, 5400);
    EXPECT_EQ(r.keySound, u"键音01.WAV");
    EXPECT_EQ(r.voice, -1);
    EXPECT_EQ(r.scrollColumn, 0);
    EXPECT_EQ(r.topLine, 0);
    EXPECT_EQ(r.caretColumn, 0);
    EXPECT_EQ(r.caretLine, 0);
    EXPECT_EQ(r.selStartColumn + r.selStartLine + r.selEndColumn + r.selEndLine, 0);
}

TEST(StateDefaults, WindowPlaceClamps) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float left, top, width, height;
        float wantLeft, wantTop, wantWidth, wantHeight;
    };
    // Screen 28800 x 18000 twips.
    const Case cases[] = {
        {100, 200, 5400, 4100, 100, 200, 5400, 4100},        // on screen: unchanged
        {28800, 18000, 3000, 1700, 28800, 18000, 3000, 1700},  // at the edges: unchanged
        {28801, 18001, 5400, 4100, 14400, 9000, 5400, 4100},  // beyond: half the screen
        {-48000, -48000, 2400, 1000, 0, 0, 3000, 1700},       // minimized: 0, 0; least size
        {nan, nan, nan, nan, 14400, 9000, 3000, 1700},        // damaged
    };
    for (const Case& c : cases) {
        StateRecord r;
        r.windowLeft = c.left;
        r.windowTop = c.top;
        r.windowWidth = c.width;
        r.windowHeight = c.height;
        clampWindowPlace(r, 28800, 18000);
        EXPECT_EQ(r.windowLeft, c.wantLeft) << c.left;
        EXPECT_EQ(r.windowTop, c.wantTop) << c.top;
        EXPECT_EQ(r.windowWidth, c.wantWidth) << c.width;
        EXPECT_EQ(r.windowHeight, c.wantHeight) << c.height;
    }
}

TEST(StateDefaults, ViewClamps) {
    struct Case {
        int topLine, scrollColumn, caretColumn, caretLine;
        int wantTop, wantScroll, wantColumn, wantLine;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 0, 1, 1},              // a new file
        {-5, -5, -5, -5, 1, 0, 1, 1},
        {998, 40, 600, 1000, 998, 40, 600, 1000},  // in range: unchanged, column not limited
        {1, 0, 1, 1001, 1, 0, 1, 1000},
        {2147483647, 2147483647, 2147483647, 2147483647, 1000, kMaxScrollColumn, 2147483647, 1000},
    };
    for (const Case& c : cases) {
        StateRecord r;
        r.topLine = c.topLine;
        r.scrollColumn = c.scrollColumn;
        r.caretColumn = c.caretColumn;
        r.caretLine = c.caretLine;
        clampView(r);
        EXPECT_EQ(r.topLine, c.wantTop);
        EXPECT_EQ(r.scrollColumn, c.wantScroll);
        EXPECT_EQ(r.caretColumn, c.wantColumn);
        EXPECT_EQ(r.caretLine, c.wantLine);
    }
}

TEST(CalculatorStateUndo, SecondUndoRedoes) {
    CalculatorState state;
    state.record.lines[0] = u"1+1";
    state.snapshotForUndo();
    state.record.lines[0] = u"1+1=2";
    state.record.decimals = 5;
    state.exchangeWithUndo();
    EXPECT_EQ(state.record.lines[0], u"1+1");
    EXPECT_EQ(state.record.decimals, 0);
    state.exchangeWithUndo();
    EXPECT_EQ(state.record.lines[0], u"1+1=2");
    EXPECT_EQ(state.record.decimals, 5);
}

}  // namespace
}  // namespace lz
