#pragma once
// The help text below the input panel's pages: which control's help is on
// show (its help key) and how tall the window must be for it. Heights are
// the window's outer heights in twips; frame is outer minus inner height.
#include <optional>
#include <string>

namespace lz {

inline constexpr int kPanelWidthTwips = 3180;
inline constexpr int kPanelHelpTopTwips = 2925;
inline constexpr int kPanelHelpWidthTwips = 3000;

// Help keys: a group digit and the control's index. Page buttons and keypad
// keys share group 1, function buttons are group 2, setting boxes group 3.
std::u16string pageHelpKey(int page);
std::u16string keypadHelpKey(int index);
std::u16string functionHelpKey(int index);
std::u16string settingBoxHelpKey(int index);

// The window without help: 3240, or 3340 when the frame is taller than 400.
int panelHeightWithoutHelp(int frameTwips);
// The window showing a help label of the given height.
int panelHeightWithHelp(int labelHeightTwips, int frameTwips);

class PanelHelp {
public:
    // layOutForHelp: the new outer height for the help key now on show, or nothing when
    // that key is already on show. An empty key hides the help.
    std::optional<int> layOutForHelp(const std::u16string& key, int labelHeightTwips, int frameTwips);
    const std::u16string& hintKey() const { return hintKey_; }

private:
    std::u16string hintKey_;
};

}  // namespace lz
