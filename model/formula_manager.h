#pragma once
// The user formula page without widgets: the list of names, the working copy
// of the formula store, the two edit boxes, and adding, renaming and
// deleting formulas with the page's checks and messages.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formulas.h"

namespace lz {

// A refusal to show the user.
struct FormulaMessage {
    enum class Kind { Error, Exists };  // Error: the error icon; Exists: no icon
    Kind kind;
    std::u16string text;

    bool operator==(const FormulaMessage&) const = default;
};

class FormulaManager {
public:
    // settingsChanged is shared with the settings page.
    explicit FormulaManager(bool& settingsChanged) : changed_(settingsChanged) {}

    // Lists the names of entries 1 to formulaCount and copies the store.
    void load(const FormulaStore& formulas);

    const FormulaStore& workingFormulas() const { return working_; }
    const std::vector<std::u16string>& names() const { return names_; }
    int selected() const { return selected_; }  // list index, -1 for none
    // The two boxes, 更名 and 删除 are enabled.
    bool editable() const { return editable_; }
    const std::u16string& formulaText() const { return formulaText_; }
    const std::u16string& descriptionText() const { return descriptionText_; }

    // A click on list item index: shows its formula and description.
    void select(int index);
    // The user changed a box: the selected entry is written anew.
    void editFormula(std::u16string text);
    void editDescription(std::u16string text);

    // 新增 with the name dialog's answer (empty: cancelled, nothing happens).
    std::optional<FormulaMessage> add(std::u16string_view answer);
    // 更名 with the answer; nothing without a selection.
    std::optional<FormulaMessage> rename(std::u16string_view answer);
    // 删除 the selected formula, without asking.
    void remove();

private:
    // keptName: the selected formula's own name, which a rename may keep
    // even when it is RMB or PJR, built in after the formula was stored.
    std::optional<FormulaMessage> checkName(const std::u16string& name,
                                            const std::u16string& keptName = {}) const;
    std::optional<FormulaMessage> existing(const std::u16string& name, int except);
    void writeSelectedEntry();
    void setCount();

    bool& changed_;
    FormulaStore working_;
    std::vector<std::u16string> names_;
    int selected_ = -1;
    bool editable_ = false;
    std::u16string formulaText_;
    std::u16string descriptionText_;
};

// Whether the state file can keep the text as it is (code page 936, no
// characters beyond the Basic Multilingual Plane).
bool storableName(std::u16string_view name);

}  // namespace lz
