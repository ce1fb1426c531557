#pragma once
// The input panel's pages, and what happens to the keyboard and to unsaved
// settings when the user works with them.
#include <functional>

namespace lz {

enum PanelPage : int { keypadPage = 0, functionPage = 1, unitPage = 2, settingsPage = 3, formulaPage = 4 };
inline constexpr int kPanelPageCount = 5;

// The pages before the settings page have no text boxes: a click on them,
// and the panel's activation while one shows, give the keyboard back to the
// calculator's editor. The settings and formula pages keep it where the user
// puts it.
bool pageGivesKeyboardBack(int page);

// The steps of closing the panel with unsaved settings.
struct PanelCloseSteps {
    std::function<bool()> askToSave;  // true for 是
    std::function<bool()> save;       // true when the state file was written
    std::function<void()> discard;
};

// Closing the panel: with unsaved changes a user is asked whether to save
// them, and 是 saves them while 否 drops them; when no one can answer (a
// termination signal, a logout) they are dropped unasked. Returns whether
// the panel may close: not after a failed save, which keeps the changes on
// the panel for another try.
bool closePanelSettings(bool changed, bool userCanAnswer, const PanelCloseSteps& steps);

}  // namespace lz
