// The settings page's copies: load, the user's changes, saving them into the
// record; the key-sound list; the font dialog's exchange; the boxes' help.
#include <gtest/gtest.h>

#include "engine/formulas.h"
#include "model/key_sound_list.h"
#include "model/settings_page.h"
#include "model/state_defaults.h"

namespace lz::testing {
namespace {

const std::vector<std::u16string> kItems = {u"没声", u"键音01.WAV", u"键音02.WAV"};

TEST(SettingsPageLoad, FillsTheCopiesAsTheControlsWouldReact) {
    struct Case {
        std::int16_t decimals;
        std::array<std::int16_t, 6> flags;  // record fields by box
        std::u16string keySound;
        int shownDecimals;
        std::u16string label;
        std::array<bool, 6> boxes;
        int keySoundIndex;
    };
    const Case cases[] = {
        // A stored 0 still writes the label.
        {0, {0, 0, 0, 0, 0, 0}, u"没声", 0, u"计算结果的小数点后显示：0位", {}, 0},
        {24, {0, 0, 0, -1, -1, -1}, u"键音01.WAV", 24, u"计算结果的小数点后显示：24位",
         {false, false, false, true, true, true}, 1},
        // Both grouping flags: box 1 is checked after box 0 and clears it.
        {200, {-1, -1, -1, 0, 0, 0}, u"键音02.WAV", 200, u"计算结果的小数点后显示：200位",
         {false, true, true, false, false, false}, 2},
        {5, {-1, 0, 0, 0, 0, 0}, u"", 5, u"计算结果的小数点后显示：5位", {true}, -1},
        // Only -1 checks a box; the key sound is matched with its case; a
        // damaged decimals value is brought onto the bar.
        {-3, {1, 0, 0, 0, 0, 1}, u"键音01.wav", 0, u"计算结果的小数点后显示：0位", {}, -1},
        {999, {}, u"", 200, u"计算结果的小数点后显示：200位", {}, -1},
    };
    for (const auto& c : cases) {
        StateRecord r;
        r.decimals = c.decimals;
        PanelSettings flags = panelSettingsOf(r);
        flags.boxes = c.flags;
        flags.keySound = c.keySound;
        putPanelSettings(flags, r);
        bool changed = false;
        SettingsPageModel page(changed);
        const auto played = page.load(r, kItems);
        EXPECT_EQ(page.decimals(), c.shownDecimals);
        EXPECT_EQ(page.decimalsText(), c.label);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(page.box(i), c.boxes[i]) << c.decimals << " box " << i;
        EXPECT_EQ(page.keySoundIndex(), c.keySoundIndex);
        // The selected sound is played once, at load.
        EXPECT_EQ(played.has_value(), c.keySoundIndex >= 0);
        if (played) {
            EXPECT_EQ(*played, c.keySound);
        }
        EXPECT_FALSE(changed);
    }
}

TEST(SettingsPageChanges, GroupingBoxesExcludeEachOtherAndEveryChangeCounts) {
    struct Click {
        int box;
        bool checked;
        std::array<bool, 6> after;
    };
    const Click clicks[] = {
        {0, true, {true, false, false, false, false, false}},
        {1, true, {false, true, false, false, false, false}},
        {0, true, {true, false, false, false, false, false}},
        {0, false, {false, false, false, false, false, false}},
        {2, true, {false, false, true, false, false, false}},
        {1, true, {false, true, true, false, false, false}},
        {5, true, {false, true, true, false, false, true}},
    };
    bool changed = false;
    SettingsPageModel page(changed);
    page.load(StateRecord{}, kItems);
    for (const auto& c : clicks) {
        changed = false;
        page.clickBox(c.box, c.checked);
        EXPECT_TRUE(changed);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(page.box(i), c.after[i]) << "click " << c.box << " box " << i;
    }
    changed = false;
    page.moveDecimals(30);
    EXPECT_TRUE(changed);
    EXPECT_EQ(page.decimalsText(), u"计算结果的小数点后显示：30位");
    changed = false;
    EXPECT_EQ(page.selectKeySound(0), u"没声");
    EXPECT_TRUE(changed);
}

TEST(SettingsPageSave, TakesEveryControlIntoTheRecordAndNothingElse) {
    bool changed = false;
    SettingsPageModel page(changed);
    StateRecord r = defaultStateRecord(12000, 9000);
    page.load(r, kItems);
    page.moveDecimals(2);
    page.clickBox(boxThousands, true);
    page.clickBox(boxVoice, false);
    page.clickBox(boxSaveOnClose, false);
    page.selectKeySound(2);
    PanelSettings s = panelSettingsOf(r);
    page.takeInto(s);
    StateRecord saved = r;
    putPanelSettings(s, saved);
    StateRecord expected = r;
    expected.decimals = 2;
    expected.groupThousands = -1;
    expected.voice = 0;
    expected.saveOnClose = 0;
    expected.keySound = u"键音02.WAV";
    EXPECT_EQ(saved, expected);

    // A key sound that names no listed file is saved as empty.
    r.keySound = u"键音09.WAV";
    page.load(r, kItems);
    page.takeInto(s);
    EXPECT_EQ(s.keySound, u"");
}

TEST(KeySoundList, ListsKeySoundsInAnyCaseUpperCased) {
    const std::vector<std::u16string> folder = {u"键音01.WAV", u"键音04.wav", u"一.wav",  u"键音.WAV",
                                                u"键音x.Wav.bak", u"Key键音1.WAV", u"键音03.wAv", u"键音"};
    EXPECT_EQ(keySoundFiles(folder),
              (std::vector<std::u16string>{u"键音01.WAV", u"键音04.WAV", u"键音.WAV", u"键音03.WAV"}));
}

TEST(KeySoundList, FindsTheRealFileWhateverItsCase) {
    const std::vector<std::u16string> folder = {u"键音01.WAV", u"键音04.wav", u"键音05.wav", u"键音05.WAV"};
    struct Case {
        std::u16string wanted;
        std::optional<std::u16string> found;
    };
    const Case cases[] = {
        {u"键音01.WAV", u"键音01.WAV"},
        {u"键音04.WAV", u"键音04.wav"},
        {u"键音05.WAV", u"键音05.WAV"},  // the exact name wins
        {u"没声", std::nullopt},
        {u"键音09.WAV", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(findNameIgnoringCase(folder, c.wanted), c.found);
}

TEST(FontSize, GoesThroughTenthsOfAPointHalfToEven) {
    struct Case {
        double points;
        int tenths;
        int whole;
    };
    const Case cases[] = {
        {14.25, 142, 14}, {14.5, 145, 14}, {15.5, 155, 16}, {9, 90, 9},
        {10.75, 108, 11}, {14.75, 148, 15}, {0.04, 0, 0},     {72, 720, 72},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tenthsOfPoint(c.points), c.tenths) << c.points;
        EXPECT_EQ(wholePoints(c.tenths), c.whole) << c.points;
    }
}

TEST(SettingsPageSave, WritesTheRecordOrPutsTheOldSettingsBack) {
    for (const bool writes : {true, false}) {
        CalculatorState state;
        state.record = defaultStateRecord(28800, 18000);
        state.rebuildTokenLists();
        state.snapshotForUndo();
        state.record.lines[0] = u"2";  // typed after the snapshot
        bool changed = false;
        SettingsPageModel page(changed);
        page.load(state.record, kItems);
        page.moveDecimals(3);
        page.clickBox(boxCopyResult, true);
        page.selectKeySound(2);
        FormulaStore formulas = state.record.formulas;
        formulas[0] = u"11";
        formulas[11] = u"Abca*2|双倍";

        StateRecord written;
        const bool saved = page.save(state, formulas, [&] {
            written = state.record;
            return writes;
        });
        EXPECT_EQ(saved, writes);
        // What is written holds the page's settings and the formulas.
        EXPECT_EQ(written.decimals, 3);
        EXPECT_EQ(written.copyResult, -1);
        EXPECT_EQ(written.keySound, u"键音02.WAV");
        EXPECT_EQ(written.formulas, formulas);
        // A failed write leaves the calculator as it was and the changes unsaved.
        StateRecord kept = defaultStateRecord(28800, 18000);
        kept.lines[0] = u"2";
        EXPECT_EQ(state.record, writes ? written : kept) << writes;
        EXPECT_EQ(changed, !writes);
        EXPECT_EQ(state.functionTokens.back(), writes ? u"ABC" : u"SYX");
        // A save puts the saved settings and formulas, and nothing else, into
        // the undo copy too.
        StateRecord undo = defaultStateRecord(28800, 18000);
        if (writes) {
            undo.decimals = 3;
            undo.copyResult = -1;
            undo.keySound = u"键音02.WAV";
            undo.formulas = formulas;
        }
        EXPECT_EQ(state.undoRecord, undo) << writes;
    }
}

TEST(SettingsPageFont, TheDialogExchangesTenthsOfAPointAndThreeAttributes) {
    const FontChoice editor{u"宋体", 14.25, true, false, false, true};
    // The dialog opens on the face the editor is drawn with, in tenths of a
    // point, strike-out not offered.
    const FontChoice shown{u"Noto Serif CJK SC", 14.2, true, false, false, false};
    EXPECT_EQ(fontDialogStart(editor, u"Noto Serif CJK SC"), shown);
    EXPECT_EQ(fontDialogStart(FontChoice{u"黑体", 20, false, true, true, false}, u""),
              (FontChoice{u"黑体", 20, false, true, true, false}));

    struct Case {
        FontChoice chosen;
        FontChoice result;
    };
    const Case cases[] = {
        // Accepted as shown: the editor keeps its name; the size goes to whole points.
        {shown, {u"宋体", 14, true, false, false, true}},
        {{u"noto serif cjk sc", 14.2, true, false, false, false}, {u"宋体", 14, true, false, false, true}},
        // Bold, italic and underline as chosen; strike-out stays the editor's.
        {{u"黑体", 15.5, false, true, true, false}, {u"黑体", 16, false, true, true, true}},
        {{u"Noto Serif CJK SC", 20, false, false, false, false}, {u"宋体", 20, false, false, false, true}},
        // The size goes through tenths to whole points, a half to the even neighbour.
        {{u"黑体", 14.5, true, false, false, false}, {u"黑体", 14, true, false, false, true}},
        {{u"黑体", 10.75, true, false, false, false}, {u"黑体", 11, true, false, false, true}},
        // No name or no size chosen: the editor's stays; a tiny size is one point.
        {{u"", 0, true, false, false, false}, {u"宋体", 14.25, true, false, false, true}},
        {{u"", 0.04, true, false, false, false}, {u"宋体", 1, true, false, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fontAfterDialog(editor, shown, c.chosen), c.result) << c.chosen.pointSize;
    }
}

TEST(SettingsPageHelp, BoxesZeroToFourHaveHelp) {
    EXPECT_EQ(settingBoxHelp(0), std::optional<std::u16string_view>(u"计算后的结果，显示为每千(3位数)用“，”分割。"));
    EXPECT_EQ(settingBoxHelp(4), std::optional<std::u16string_view>(u"当按 +-*/^ 按钮时，自动替换成 ＋－×÷＾ "));
    EXPECT_EQ(settingBoxHelp(5), std::nullopt);
}

}  // namespace
}  // namespace lz::testing
