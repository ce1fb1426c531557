/*
 * Checks the calculator's stored settings record. The tests cover its defaults, how a loaded
 * window place and view are clamped, how window twips convert to pixels and back, and how the font
 * fields turn into a font choice and are stored again. They also check that the undo copy swaps
 * with the record. Flags in the record use -1 for on and 0 for off. Sizes and places are given in
 * twips for a 28800 by 18000 screen.
 */
#include "model/state_defaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "model/calculator_state.h"

namespace lz {
namespace {

// Builds a record with only the four window fields set; everything else keeps StateRecord's own
// defaults.
StateRecord placedAt(float left, float top, float width, float height) {
    StateRecord r;
    r.windowLeft = left;
    r.windowTop = top;
    r.windowWidth = width;
    r.windowHeight = height;
    return r;
}

// The window is centred on the given screen, at 28800/2 = 14400 and 18000/2 = 9000. Line, caret
// and selection fields start at zero and are raised to 1 later by clampView.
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
    // Both edges are inclusive. A corner past either edge goes back to half the screen. A negative
    // corner becomes 0, 0. Sizes below 3000 by 1700 are raised to that, and NaN is treated like
    // both cases at once.
    for (const Case& c : cases) {
        StateRecord r = placedAt(c.left, c.top, c.width, c.height);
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
    // Line and column values are held to at least 1. The caret line and top line are held to at
    // most 1000, and the scroll column to kMaxScrollColumn. The caret column has no upper limit.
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

TEST(WindowPlace, RecordTwipsGoToPixelsAndBack) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float left, top, width, height;
        PixelRect pixels;
    };
    const Case cases[] = {
        {1500, 900, 6000, 4500, {100, 60, 400, 300}},
        {7, 8, 22, 23, {0, 1, 1, 2}},  // rounded to the nearest pixel
        {-7.5f, 7.5f, 22.5f, 37.5f, {-1, 1, 2, 3}},  // a half away from zero
        // A damaged file's sizes stay within what pixels can hold.
        {-1e9f, 1e9f, inf, nan, {-66667, 66667, 66667, 0}},
    };
    // Fifteen twips make a pixel here, rounded half away from zero. For example 1500/15 = 100,
    // 8/15 = 0.53 gives 1, and -7.5/15 = -0.5 gives -1. Huge and infinite values end at plus or
    // minus 66667 pixels, and NaN gives 0.
    for (const Case& c : cases) EXPECT_EQ(windowPlaceOf(placedAt(c.left, c.top, c.width, c.height)), c.pixels) << c.left;

    // The close step keeps the frame's corner: the inner corner less the frame.
    StateRecord r;
    // The frame widths are taken off the inner corner: 100 - 4 = 96 pixels, which is 1440 twips,
    // and 60 - 20 = 40 pixels, which is 600 twips. The size is stored as it is: 400 x 15 = 6000
    // and 300 x 15 = 4500.
    storeWindowPlace({100, 60, 400, 300}, 4, 20, true, r);
    EXPECT_EQ(r.windowLeft, 1440);
    EXPECT_EQ(r.windowTop, 600);
    EXPECT_EQ(r.windowWidth, 6000);
    EXPECT_EQ(r.windowHeight, 4500);
    EXPECT_EQ(windowPlaceOf(r), (PixelRect{96, 40, 400, 300}));
    // A place the platform does not tell keeps the last corner, not (0, 0).
    storeWindowPlace({0, 0, 500, 200}, 0, 0, false, r);
    EXPECT_EQ(windowPlaceOf(r), (PixelRect{96, 40, 500, 200}));
}

TEST(RecordFont, TakenWhenTheEditorCanShowIt) {
    struct Case {
        std::u16string name;
        std::int16_t size, bold, italic, strikethrough, underline;
        std::optional<FontChoice> font;
    };
    const Case cases[] = {
        {u"宋体", 14, -1, 0, 0, 0, FontChoice{u"宋体", 14, true, false, false, false}},
        {u"黑体", 1, 0, -1, -1, -1, FontChoice{u"黑体", 1, false, true, true, true}},
        {u"黑体", 400, 1, 0, 0, 0, FontChoice{u"黑体", 400, true, false, false, false}},  // any non-zero flag
        {u"黑体", 0, 0, 0, 0, 0, std::nullopt},
        {u"黑体", 401, 0, 0, 0, 0, std::nullopt},
        {u"黑体", -14, 0, 0, 0, 0, std::nullopt},
        {u"", 14, 0, 0, 0, 0, std::nullopt},
    };
    // A font is returned only for a non-empty name and a size from 1 to 400. Any non-zero flag
    // counts as set, so 1 reads as bold just as -1 does.
    for (const Case& c : cases) {
        StateRecord r;
        r.fontName = c.name;
        r.fontSize = c.size;
        r.fontBold = c.bold;
        r.fontItalic = c.italic;
        r.fontStrikethrough = c.strikethrough;
        r.fontUnderline = c.underline;
        EXPECT_EQ(recordFont(r), c.font) << c.size;
    }
}

TEST(RecordFont, StoredWithFlagsAndWholePoints) {
    struct Case {
        FontChoice font;
        std::int16_t size, bold, italic, strikethrough, underline;
    };
    const Case cases[] = {
        {{u"宋体", 14.25, true, false, false, false}, 14, -1, 0, 0, 0},
        {{u"黑体", 14.5, false, true, true, true}, 15, 0, -1, -1, -1},  // a half away from zero
        {{u"黑体", 1e9, false, false, false, false}, 32767, 0, 0, 0, 0},
        {{u"黑体", std::nan(""), false, false, false, false}, 0, 0, 0, 0, 0},
    };
    // Sizes are rounded half away from zero (14.5 gives 15). Large sizes are capped at 32767, the
    // int16 maximum, and NaN gives 0. Set attributes are written as -1.
    for (const Case& c : cases) {
        StateRecord r;
        storeRecordFont(c.font, r);
        EXPECT_EQ(r.fontName, c.font.family);
        EXPECT_EQ(r.fontSize, c.size) << c.font.pointSize;
        EXPECT_EQ(r.fontBold, c.bold);
        EXPECT_EQ(r.fontItalic, c.italic);
        EXPECT_EQ(r.fontStrikethrough, c.strikethrough);
        EXPECT_EQ(r.fontUnderline, c.underline);
    }
    // A record's font stored again leaves its fields as they were.
    StateRecord r = defaultStateRecord(28800, 18000);
    const StateRecord before = r;
    // A round trip through recordFont and storeRecordFont must not change any default field.
    storeRecordFont(*recordFont(r), r);
    EXPECT_EQ(r, before);
}

// The record is default-constructed, not built by defaultStateRecord, so its decimals start at 0.
// Each exchange swaps the record with the undo copy, which is why a second exchange restores the
// edit.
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
