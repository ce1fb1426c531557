#pragma once
// A font as the program keeps and exchanges it: the editor's font, the one
// the font dialog opens on and the one it answers with.
#include <string>

namespace lz {

struct FontChoice {
    std::u16string family;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const FontChoice&) const = default;
};

// Font weights run from 100 to 900; 700 and above is bold.
inline constexpr int kBoldWeight = 700;
inline constexpr int kNormalWeight = 400;
inline bool boldAtWeight(int weight) { return weight >= kBoldWeight; }

}  // namespace lz
