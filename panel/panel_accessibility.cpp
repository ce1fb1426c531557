#include "panel/panel_accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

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
namespace {

void describe(QWidget* widget, std::u16string_view name, std::u16string_view description = {}) {
    if (!name.empty()) widget->setAccessibleName(toQString(name));
    if (!description.empty()) widget->setAccessibleDescription(toQString(description));
}

}  // namespace

void makeInputPanelAccessible(InputPanel& panel) {
    using namespace accessible_texts;
    for (int page = 0; page < 5; ++page) {
        describe(panel.page(page), kPageNames[static_cast<std::size_t>(page)]);
        describe(panel.pageButton(page), {}, panel_texts::pageHelpTexts[static_cast<std::size_t>(page)]);
    }
    for (std::size_t i = 0; i < panel_texts::keypadKeys.size(); ++i) {
        describe(panel.keypadKey(static_cast<int>(i)), kKeypadNames[i], panel_texts::keypadKeys[i].help);
    }
    for (std::size_t i = 0; i < panel_texts::functionButtons.size(); ++i) {
        describe(panel.functionButton(static_cast<int>(i)), {},
                 firstHelpPiece(panel_texts::functionButtons[i].help));
    }
    describe(panel.unitList(), kUnitListName);

    const SettingsPageView& settings = *panel.settingsPages().settingsView();
    describe(settings.decimalsBar(), kDecimalsBarName, kDecimalsBarDescription);
    // A combo box is named by its label on this desktop: the label says 键音.
    if (auto* soundLabel = settings.findChild<QLabel*>(QStringLiteral("Label3"))) soundLabel->setBuddy(settings.keySounds());
    settings.decimalsLabel()->setBuddy(settings.decimalsBar());
    // Tab reaches every setting; a click still leaves the focus where it is.
    settings.decimalsBar()->setFocusPolicy(Qt::TabFocus);
    settings.fontButton()->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 0; i < kBoxHelpTexts.size(); ++i) {
        describe(settings.box(static_cast<int>(i)), {}, kBoxHelpTexts[i]);
    }
    const FormulaPageView& formulas = *panel.settingsPages().formulaView();
    describe(formulas.names(), withoutColon(kNamesHeading));
    describe(formulas.formulaBox(), withoutColon(kFormulaHeading));
    describe(formulas.descriptionBox(), withoutColon(kDescriptionHeading));
}

}  // namespace lz
