#pragma once
// The fixed texts of the hint line: for each key (an upper-case sign, digit,
// numeral, constant or function name) what the hint line says when the key
// stands just before the caret and when it is the whole selected text.
#include <array>
#include <string_view>

namespace lz {

struct HintTexts {
    std::array<std::u16string_view, 6> keys;  // unused places stay empty
    std::u16string_view beforeCaret;
    std::u16string_view forSelection;         // empty: the same as beforeCaret

    std::u16string_view selectionText() const {
        return forSelection.empty() ? beforeCaret : forSelection;
    }
};

// The row that holds key, or null. An empty key has no row.
const HintTexts* findHintTexts(std::u16string_view key);

}  // namespace lz
