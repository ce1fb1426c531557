/*
 * Decides which panel pages give the keyboard back to the editor, and runs the steps for closing
 * with unsaved settings.
 */
#include "model/panel_pages.h"

namespace lz {

bool pageGivesKeyboardBack(int page) { return page >= keypadPage && page < settingsPage; }

bool closePanelSettings(bool changed, bool userCanAnswer, const PanelCloseSteps& steps) {
    if (!changed) return true;
    if (userCanAnswer && steps.askToSave()) return steps.save();
    steps.discard();
    return true;
}

}  // namespace lz
