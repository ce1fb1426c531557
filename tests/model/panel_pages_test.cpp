// The input panel's rules for the keyboard and for unsaved settings at close.
#include <gtest/gtest.h>

#include <string>

#include "model/panel_pages.h"

namespace lz {
namespace {

TEST(PanelPages, OnlyThePagesWithoutTextBoxesGiveTheKeyboardBack) {
    EXPECT_TRUE(pageGivesKeyboardBack(keypadPage));
    EXPECT_TRUE(pageGivesKeyboardBack(functionPage));
    EXPECT_TRUE(pageGivesKeyboardBack(unitPage));
    EXPECT_FALSE(pageGivesKeyboardBack(settingsPage));
    EXPECT_FALSE(pageGivesKeyboardBack(formulaPage));
    EXPECT_FALSE(pageGivesKeyboardBack(-1));  // no page shown yet
}

// What closing does, as the steps taken and whether the panel may close.
struct CloseCase {
    bool changed;
    bool userCanAnswer;
    bool answer;     // 是
    bool saveWorks;
    std::string steps;
    bool mayClose;
};

TEST(PanelPages, ClosingAsksSavesOrDropsAndStaysOpenAfterAFailedSave) {
    const CloseCase cases[] = {
        {false, true, true, true, "", true},              // nothing to ask
        {true, true, true, true, "ask save", true},        // 是, saved
        {true, true, true, false, "ask save", false},      // 是, the save failed: stays open
        {true, true, false, true, "ask discard", true},    // 否
        {true, false, true, true, "discard", true},        // a signal: no one to ask
        {true, false, true, false, "discard", true},
    };
    for (const CloseCase& c : cases) {
        std::string steps;
        auto note = [&steps](const char* step) { steps += steps.empty() ? step : std::string(" ") + step; };
        const PanelCloseSteps calls{[&] { note("ask"); return c.answer; },
                                    [&] { note("save"); return c.saveWorks; },
                                    [&] { note("discard"); }};
        const bool mayClose = closePanelSettings(c.changed, c.userCanAnswer, calls);
        EXPECT_EQ(steps, c.steps) << c.changed << c.userCanAnswer << c.answer << c.saveWorks;
        EXPECT_EQ(mayClose, c.mayClose) << c.changed << c.userCanAnswer << c.answer << c.saveWorks;
    }
}

}  // namespace
}  // namespace lz
