/*
 * Moves the settings page's values between a StateRecord and the page. panelSettingsOf and
 * putPanelSettings copy the decimals, the flag fields listed by boxFields, the key sound and the
 * formulas. SettingsPageModel is filled by load, sets changed_ on each edit and writes back in
 * save. save changes the record before calling write, puts the old values back if write fails, and
 * copies the new values into undoRecord only when write succeeds. The font helpers round point
 * sizes through tenths, with halves going to the even neighbour.
 */
#include "model/settings_page.h"

#include <algorithm>
#include <cmath>

#include "engine/ascii_text.h"
#include "model/settings_page_texts.h"

namespace lz {
namespace {

// Record fields by SettingBox index.
std::array<std::int16_t StateRecord::*, kSettingBoxCount> boxFields() {
    // The order here must follow the SettingBox indexes, since both panel settings and the page's
    // boxes are indexed by it.
    return {&StateRecord::groupThousands, &StateRecord::groupTenThousands, &StateRecord::copyResult,
            &StateRecord::saveOnClose,    &StateRecord::replaceInput,      &StateRecord::voice};
}

}  // namespace

PanelSettings panelSettingsOf(const StateRecord& record) {
    PanelSettings s;
    s.decimals = record.decimals;
    const auto fields = boxFields();
    for (std::size_t i = 0; i < fields.size(); ++i) s.boxes[i] = record.*fields[i];
    s.keySound = record.keySound;
    s.formulas = record.formulas;
    return s;
}

void putPanelSettings(const PanelSettings& settings, StateRecord& record) {
    record.decimals = settings.decimals;
    const auto fields = boxFields();
    for (std::size_t i = 0; i < fields.size(); ++i) record.*fields[i] = settings.boxes[i];
    record.keySound = settings.keySound;
    record.formulas = settings.formulas;
}

std::u16string decimalsLabel(int decimals) {
    return std::u16string(kDecimalsLabelStart) + decimalText(decimals) + std::u16string(kDecimalsLabelEnd);
}

std::optional<std::u16string> SettingsPageModel::load(const StateRecord& record,
                                                      std::vector<std::u16string> keySoundItems) {
    // 1. The bar holds 0 to 200; a damaged record's value is brought into range.
    decimals_ = std::clamp<int>(record.decimals, 0, kMaxDecimals);
    decimalsText_ = decimalsLabel(decimals_);
    // 2. Checked in index order, each as if clicked.
    boxes_.fill(false);
    const auto fields = boxFields();
    for (int i = 0; i < kSettingBoxCount; ++i) {
        // Only -1 checks a box. Because setBox makes the two grouping boxes exclusive, a record
        // with both set keeps only the later one in index order.
        if (record.*fields[static_cast<std::size_t>(i)] == -1) setBox(i, true);
    }
    // 3 and 4.
    keySoundItems_ = std::move(keySoundItems);
    keySoundIndex_ = -1;
    const auto found = std::find(keySoundItems_.begin(), keySoundItems_.end(), record.keySound);
    // If the record's key sound is not among the items, the index stays -1, and takeInto then
    // writes an empty key sound.
    if (found == keySoundItems_.end()) return std::nullopt;
    keySoundIndex_ = static_cast<int>(found - keySoundItems_.begin());
    return *found;
}

void SettingsPageModel::setBox(int index, bool checked) {
    // at() throws for an index outside the boxes.
    boxes_.at(static_cast<std::size_t>(index)) = checked;
    if (!checked) return;
    // Checking one grouping box clears the other; unchecking clears nothing.
    if (index == boxThousands) boxes_[boxTenThousands] = false;
    if (index == boxTenThousands) boxes_[boxThousands] = false;
}

void SettingsPageModel::moveDecimals(int position) {
    decimals_ = std::clamp(position, 0, kMaxDecimals);
    decimalsText_ = decimalsLabel(decimals_);
    changed_ = true;
}

void SettingsPageModel::clickBox(int index, bool checked) {
    setBox(index, checked);
    changed_ = true;
}

std::u16string SettingsPageModel::selectKeySound(int index) {
    if (index < 0 || index >= static_cast<int>(keySoundItems_.size())) return {};
    keySoundIndex_ = index;
    changed_ = true;
    return keySoundItems_[static_cast<std::size_t>(index)];
}

void SettingsPageModel::takeInto(PanelSettings& settings) const {
    settings.decimals = static_cast<std::int16_t>(decimals_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) settings.boxes[i] = flagOf(boxes_[i]);
    settings.keySound =
        keySoundIndex_ < 0 ? std::u16string() : keySoundItems_[static_cast<std::size_t>(keySoundIndex_)];
}

bool SettingsPageModel::save(CalculatorState& state, const FormulaStore& formulas,
                             const std::function<bool()>& write) {
    // Refused input leaves the record, the undo record and changed_ as they were.
    if (!state.acceptsInput()) return false;
    const PanelSettings before = panelSettingsOf(state.record);
    PanelSettings after = before;
    takeInto(after);
    after.formulas = formulas;
    // The record holds the new values before write runs, so write saves them.
    putPanelSettings(after, state.record);
    if (!write()) {
        putPanelSettings(before, state.record);
        return false;
    }
    // An undo takes back the editor's changes, never a saved setting or formula.
    putPanelSettings(after, state.undoRecord);
    changed_ = false;
    // The token lists are rebuilt from the formulas just saved.
    state.rebuildTokenLists();
    return true;
}

int tenthsOfPoint(double points) {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const double tenths = std::nearbyint(points * 10);
    // Negative sizes give 0. For example, 10.25 points is 102.5 tenths, which rounds to 102.
    return static_cast<int>(std::clamp(tenths, 0.0, 1e6));
}

int wholePoints(int tenths) {
    int whole = tenths / 10;
    const int rest = tenths % 10;
    // The remainder is rounded half to even. For 125 tenths, whole is 12 and rest is 5, and 12 is
    // even, so the result is 12; 135 gives 14.
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
    return whole;
}

FontChoice fontDialogStart(const FontChoice& editorFont, std::u16string_view drawnFamily) {
    FontChoice start;
    start.family = drawnFamily.empty() ? editorFont.family : std::u16string(drawnFamily);
    // The dialog is offered the size rounded to a tenth of a point.
    start.pointSize = tenthsOfPoint(editorFont.pointSize) / 10.0;
    start.bold = editorFont.bold;
    start.italic = editorFont.italic;
    start.underline = editorFont.underline;
    return start;
}

FontChoice fontAfterDialog(const FontChoice& editorFont, const FontChoice& shown, const FontChoice& chosen) {
    FontChoice font = editorFont;
    font.bold = chosen.bold;
    font.italic = chosen.italic;
    font.underline = chosen.underline;
    // Face names match whatever their case, as the font matcher takes them.
    if (!chosen.family.empty() && upperAscii(chosen.family) != upperAscii(shown.family)) {
        font.family = chosen.family;
    }
    // A size of 0 or less keeps the editor's size. Otherwise 10.5 becomes 105 tenths and then 10,
    // and the result is never below 1.
    if (chosen.pointSize > 0) font.pointSize = std::max(1, wholePoints(tenthsOfPoint(chosen.pointSize)));
    return font;
}

std::optional<std::u16string_view> settingBoxHelp(int index) {
    if (index < 0 || index >= static_cast<int>(kBoxHelpTexts.size())) return std::nullopt;
    return kBoxHelpTexts[static_cast<std::size_t>(index)];
}

std::optional<FontChoice> chooseEditorFont(const CalculatorState& state, const FontChoice& editorFont,
                                           std::u16string_view drawnFamily, const FontDialog& ask) {
    // Refused input opens no dialog.
    if (!state.acceptsInput()) return std::nullopt;
    const FontChoice shown = fontDialogStart(editorFont, drawnFamily);
    const std::optional<FontChoice> chosen = ask(shown);
    if (!chosen) return std::nullopt;
    return fontAfterDialog(editorFont, shown, *chosen);
}

}  // namespace lz
