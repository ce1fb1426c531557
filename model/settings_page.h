#pragma once
// The settings page without widgets: the copies its controls hold, the load
// steps with the reactions they set off, the user's changes, saving the
// copies into the record, the font dialog's exchange and the boxes' help.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculator_state.h"
#include "model/font_choice.h"
#include "model/state_record.h"

namespace lz {

inline constexpr int kSettingBoxCount = 6;
inline constexpr int kMaxDecimals = 200;

// Check box indexes, in the page's order.
enum SettingBox : int {
    boxThousands = 0,
    boxTenThousands = 1,
    boxCopyResult = 2,
    boxSaveOnClose = 3,
    boxReplaceInput = 4,
    boxVoice = 5,
};

// What the panel saves into the record: the page's settings and the formulas.
struct PanelSettings {
    std::int16_t decimals = 0;
    std::array<std::int16_t, kSettingBoxCount> boxes{};  // flags, by SettingBox
    std::u16string keySound;
    FormulaStore formulas;

    bool operator==(const PanelSettings&) const = default;
};

PanelSettings panelSettingsOf(const StateRecord& record);
void putPanelSettings(const PanelSettings& settings, StateRecord& record);

// "计算结果的小数点后显示：" + decimals + "位".
std::u16string decimalsLabel(int decimals);

class SettingsPageModel {
public:
    // settingsChanged is shared with the formula page: the panel has unsaved changes.
    explicit SettingsPageModel(bool& settingsChanged) : changed_(settingsChanged) {}

    // Load steps 1 to 4 from the record, with the reactions the controls
    // would have: the label is written, a checked box 1 clears box 0, and the
    // selected key sound is returned to be played once. keySoundItems is the
    // list as shown ("没声" and the sound files). Leaves settingsChanged alone.
    std::optional<std::u16string> load(const StateRecord& record,
                                       std::vector<std::u16string> keySoundItems);

    int decimals() const { return decimals_; }
    const std::u16string& decimalsText() const { return decimalsText_; }
    bool box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::u16string>& keySoundItems() const { return keySoundItems_; }
    int keySoundIndex() const { return keySoundIndex_; }  // -1: nothing selected

    // The user's changes; each turns settingsChanged on.
    void moveDecimals(int position);
    // A click that left the box checked or not; the grouping boxes exclude each other.
    void clickBox(int index, bool checked);
    // Returns the selected item's text, the sound to play.
    std::u16string selectKeySound(int index);

    // saveSettings step 1: every setting from its control.
    void takeInto(PanelSettings& settings) const;

    // saveSettings: the settings and the formula page's working copy go into
    // the record, which write then stores. When write fails the record gets
    // its old settings back and the changes stay unsaved; otherwise they are
    // saved, go into the undo copy too (so that Undo and its redo exchange
    // only the editor's changes) and the name lists are rebuilt for the new
    // formulas. Refused (false) while a line is evaluated.
    bool save(CalculatorState& state, const FormulaStore& formulas, const std::function<bool()>& write);

private:
    void setBox(int index, bool checked);

    bool& changed_;
    int decimals_ = 0;
    std::u16string decimalsText_;
    std::array<bool, kSettingBoxCount> boxes_{};
    std::vector<std::u16string> keySoundItems_;
    int keySoundIndex_ = -1;
};

// The font dialog takes sizes in tenths of a point: size x 10, a half going
// to the even neighbour (14.25 points give 142).
int tenthsOfPoint(double points);
// Back to whole points, a half to the even neighbour (142 gives 14, 145 gives 14).
int wholePoints(int tenths);

// The font the dialog opens on: the face the editor is drawn with (its own
// name, such as "宋体", may only stand for an installed face the dialog does
// not list), its size to a tenth of a point, bold, italic and underline;
// strike-out is not offered. An empty drawnFamily keeps the editor's name.
FontChoice fontDialogStart(const FontChoice& editorFont, std::u16string_view drawnFamily);
// The editor's font after the dialog, which opened on shown: bold, italic
// and underline as chosen; the chosen size in whole points (at least 1)
// unless none was chosen; the chosen name unless it is empty or the face
// shown (the editor's name then stays). Strike-out stays as it was.
FontChoice fontAfterDialog(const FontChoice& editorFont, const FontChoice& shown, const FontChoice& chosen);

// 设置字体: the font dialog (ask) opens on fontDialogStart's face; the
// editor's font after it, as fontAfterDialog gives it. Nothing when the
// dialog was cancelled, and no dialog while a line is evaluated, whose
// window must not change under it.
using FontDialog = std::function<std::optional<FontChoice>(const FontChoice& shown)>;
std::optional<FontChoice> chooseEditorFont(const CalculatorState& state, const FontChoice& editorFont,
                                           std::u16string_view drawnFamily, const FontDialog& ask);

// Hover help of a setting box; none for box 5 ("语音"), whose help label
// keeps what it shows.
std::optional<std::u16string_view> settingBoxHelp(int index);

}  // namespace lz
