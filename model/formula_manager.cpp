/*
 * Keeps a working copy of the formula store beside a list of names, in which entry 0 holds the
 * count as decimal text and entry k + 1 holds list item k as a three-unit name followed by formula
 * text, "|" and description. select splits an entry into the two box texts, and editFormula and
 * editDescription rebuild the entry from the name and both texts. add, rename and remove change
 * names_ and working_ together, keep entry 0 current through setCount, and set the flag shared
 * with the settings page. checkName and existing produce the messages that refuse a name.
 */
#include "model/formula_manager.h"

#include <algorithm>
#include <tuple>

#include "engine/ascii_text.h"
#include "engine/built_in_names.h"
#include "engine/folding.h"
#include "engine/text.h"
#include "model/code_page_936.h"
#include "model/settings_page_texts.h"

namespace lz {
namespace {

constexpr std::size_t kNameSize = 3;  // UTF-16 units: a character beyond the BMP counts as two

std::u16string nameOf(const std::u16string& entry) { return entry.substr(0, kNameSize); }

// The formula text up to the first "|" after the name, and the description after it.
std::pair<std::u16string, std::u16string> partsOf(const std::u16string& entry) {
    // An entry no longer than its name has empty formula and description.
    const std::u16string rest = entry.size() > kNameSize ? entry.substr(kNameSize) : std::u16string();
    const auto bar = rest.find(u'|');
    // Without a "|", all that follows the name is formula text.
    if (bar == std::u16string::npos) return {rest, {}};
    return {rest.substr(0, bar), rest.substr(bar + 1)};
}

FormulaMessage error(const std::u16string& name, std::u16string_view text) {
    // The message shows the name, a line break, then the text.
    return {FormulaMessage::Kind::Error, name + u"\r\n" + std::u16string(text)};
}

}  // namespace

bool storableName(std::u16string_view name) {
    // Surrogate units are refused first; any other text must survive the round trip through code
    // page 936 unchanged.
    const bool beyondPlane =
        std::any_of(name.begin(), name.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
    return !beyondPlane && fromCodePage936(toCodePage936(name)) == name;
}

void FormulaManager::load(const FormulaStore& formulas) {
    working_ = formulas;
    names_.clear();
    const int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) names_.push_back(nameOf(working_[static_cast<std::size_t>(i)]));
    selected_ = -1;
    editable_ = false;
    formulaText_.clear();
    descriptionText_.clear();
}

void FormulaManager::select(int index) {
    // An index outside the list leaves the selection and boxes as they are.
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    selected_ = index;
    std::tie(formulaText_, descriptionText_) = partsOf(working_[static_cast<std::size_t>(index) + 1]);
    editable_ = true;
}

void FormulaManager::editFormula(std::u16string text) {
    if (selected_ < 0 || !editable_) return;
    formulaText_ = std::move(text);
    writeSelectedEntry();
}

void FormulaManager::editDescription(std::u16string text) {
    if (selected_ < 0 || !editable_) return;
    descriptionText_ = std::move(text);
    writeSelectedEntry();
}

void FormulaManager::writeSelectedEntry() {
    // The entry is built anew: name "ABC", formula "1+2" and description "x" give "ABC1+2|x".
    working_[static_cast<std::size_t>(selected_) + 1] =
        names_[static_cast<std::size_t>(selected_)] + formulaText_ + u'|' + descriptionText_;
    changed_ = true;
}

void FormulaManager::setCount() { working_[0] = decimalText(static_cast<long long>(names_.size())); }

std::optional<FormulaMessage> FormulaManager::checkName(const std::u16string& name,
                                                        const std::u16string& keptName) const {
    // The length counts UTF-16 units, so "AB" is refused, and so is a two-unit character with one
    // letter.
    if (name.size() != kNameSize) return error(name, kNameLength);
    const std::u16string upperName = toUpperCase(name);
    const BuiltInFunction* builtIn = findBuiltInFunction(upperName);
    // A formula stored under RMB or PJR before they were built in may keep its name.
    const bool keeps = builtIn != nullptr && builtIn->storedFormulaWins &&
                       upperName == toUpperCase(keptName);
    if (builtIn != nullptr && !keeps) {
        return error(name, kStandardName);
    }
    // The state file would turn such a character into "?" and so rename the formula.
    if (!storableName(name)) return error(name, kUnsavableName);
    return std::nullopt;
}

std::optional<FormulaMessage> FormulaManager::existing(const std::u16string& name, int except) {
    for (int i = 0; i < static_cast<int>(names_.size()); ++i) {
        // The comparison is exact, so names differing only in case both stay; except skips the
        // renamed item itself, and a duplicate found becomes the selection.
        if (i == except || names_[static_cast<std::size_t>(i)] != name) continue;
        select(i);
        return FormulaMessage{FormulaMessage::Kind::Exists,
                              std::u16string(kExistsStart) + name + std::u16string(kExistsEnd)};
    }
    return std::nullopt;
}

std::optional<FormulaMessage> FormulaManager::add(std::u16string_view answer) {
    if (answer.empty()) return std::nullopt;
    const std::u16string name(trimBlanks(answer));
    // The limit is tested before the name, so a full list refuses even a bad name with this
    // message.
    if (names_.size() >= static_cast<std::size_t>(kMaxFormulas)) return error(name, kTooManyFormulas);
    if (auto refused = checkName(name)) return refused;
    if (auto found = existing(name, -1)) return found;
    // The new entry is written at names_.size() + 1 before the push, so it lands in the slot of
    // the coming list item, with empty formula and description.
    working_[names_.size() + 1] = name + u'|';
    names_.push_back(name);
    setCount();
    // Selecting the new item enables its boxes.
    select(static_cast<int>(names_.size()) - 1);
    changed_ = true;
    return std::nullopt;
}

std::optional<FormulaMessage> FormulaManager::rename(std::u16string_view answer) {
    if (selected_ < 0 || answer.empty()) return std::nullopt;
    const std::u16string name(trimBlanks(answer));
    if (auto refused = checkName(name, names_[static_cast<std::size_t>(selected_)])) return refused;
    if (auto found = existing(name, selected_)) return found;
    auto& entry = working_[static_cast<std::size_t>(selected_) + 1];
    // Only the first three units change, or fewer when the entry is shorter, so formula and
    // description stay.
    entry.replace(0, std::min(entry.size(), kNameSize), name);
    names_[static_cast<std::size_t>(selected_)] = name;
    changed_ = true;
    return std::nullopt;
}

void FormulaManager::remove() {
    if (selected_ < 0) return;
    const auto index = static_cast<std::size_t>(selected_);
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
    // Entry k + 1 always belongs to list item k.
    std::move(working_.begin() + static_cast<std::ptrdiff_t>(index) + 2, working_.end(),
              working_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    // The shift leaves the last slot holding a moved-from string; clearing it makes it an empty
    // entry.
    working_.back().clear();
    setCount();
    // After a delete nothing is selected and the boxes are disabled.
    selected_ = -1;
    editable_ = false;
    changed_ = true;
}

}  // namespace lz
