/*
 * Builds help keys as a group digit followed by a control index and picks the panel's outer height
 * for showing or hiding help; PanelHelp remembers the key on show so a repeated request needs no
 * relayout.
 */
#include "model/panel_help.h"

namespace lz {
namespace {

constexpr int kTallFrameTwips = 400;

bool tallFrame(int frameTwips) { return frameTwips > kTallFrameTwips; }

// Example: group '2' and index 14 give the key "214".
std::u16string keyOf(char16_t group, int index) {
    std::u16string key(1, group);
    for (char c : std::to_string(index)) key += static_cast<char16_t>(c);
    return key;
}

}  // namespace

std::u16string pageHelpKey(int page) { return keyOf(u'1', page); }
std::u16string keypadHelpKey(int index) { return keyOf(u'1', index); }
std::u16string functionHelpKey(int index) { return keyOf(u'2', index); }
std::u16string settingBoxHelpKey(int index) { return keyOf(u'3', index); }

int panelHeightWithoutHelp(int frameTwips) { return tallFrame(frameTwips) ? 3340 : 3240; }

int panelHeightWithHelp(int labelHeightTwips, int frameTwips) {
    return labelHeightTwips + (tallFrame(frameTwips) ? 3400 : 3300);
}

std::optional<int> PanelHelp::layOutForHelp(const std::u16string& key, int labelHeightTwips, int frameTwips) {
    // An empty key on the first call matches the empty starting hintKey_, so nothing is returned
    // until some help has been shown.
    if (key == hintKey_) return std::nullopt;
    hintKey_ = key;
    if (key.empty()) return panelHeightWithoutHelp(frameTwips);
    return panelHeightWithHelp(labelHeightTwips, frameTwips);
}

}  // namespace lz
