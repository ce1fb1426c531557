/*
 * Gives screen readers names and descriptions for the panel's pages, page buttons, keys, function
 * buttons and unit list. On the settings page it ties labels to their controls, adds Tab focus to
 * the decimals bar and font button, and describes each box. The formula page's list and boxes are
 * named after their headings.
 */
#include "panel/panel_accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "controls/accessible_description.h"
#include "controls/flat_button.h"
#include "controls/qt_text.h"
#include "model/accessible_texts.h"
#include "model/panel_texts.h"
#include "model/settings_page_texts.h"
#include "panel/formula_page.h"
#include "panel/input_panel.h"
#include "panel/settings_page.h"
#include "panel/settings_pages.h"

namespace lz {
void makeInputPanelAccessible(InputPanel& panel) {
    using namespace accessible_texts;
    for (int page = 0; page < kPanelPageCount; ++page) {
        describeForAssistiveTechnology(panel.page(page), kPageNames[static_cast<std::size_t>(page)]);
        describeForAssistiveTechnology(panel.pageButton(page), {}, panel_texts::pageHelpTexts[static_cast<std::size_t>(page)]);
    }
    for (std::size_t i = 0; i < panel_texts::keypadKeys.size(); ++i) {
        describeForAssistiveTechnology(panel.keypadKey(static_cast<int>(i)), kKeypadNames[i], panel_texts::keypadKeys[i].help);
    }
    for (std::size_t i = 0; i < panel_texts::functionButtons.size(); ++i) {
        describeForAssistiveTechnology(panel.functionButton(static_cast<int>(i)), {},
                 firstHelpPiece(panel_texts::functionButtons[i].help));
    }
    describeForAssistiveTechnology(panel.unitList(), kUnitListName);

    const SettingsPageView& settings = *panel.settingsPages().settingsView();
    describeForAssistiveTechnology(settings.decimalsBar(), kDecimalsBarName, kDecimalsBarDescription);
    // A combo box is named by its label on this desktop: the label says 键音.
    settings.keySoundLabel()->setBuddy(settings.keySounds());
    settings.decimalsLabel()->setBuddy(settings.decimalsBar());
    // Tab reaches every setting; a click still leaves the focus where it is.
    settings.decimalsBar()->setFocusPolicy(Qt::TabFocus);
    settings.fontButton()->setFocusPolicy(Qt::TabFocus);
    // There is one box for each entry in kBoxHelpTexts, taken in the same order.
    for (std::size_t i = 0; i < kBoxHelpTexts.size(); ++i) {
        describeForAssistiveTechnology(settings.box(static_cast<int>(i)), {}, kBoxHelpTexts[i]);
    }
    const FormulaPageView& formulas = *panel.settingsPages().formulaView();
    // The headings end in a colon, which is dropped for the spoken name.
    describeForAssistiveTechnology(formulas.names(), withoutColon(kNamesHeading));
    describeForAssistiveTechnology(formulas.formulaBox(), withoutColon(kFormulaHeading));
    describeForAssistiveTechnology(formulas.descriptionBox(), withoutColon(kDescriptionHeading));
}

}  // namespace lz
