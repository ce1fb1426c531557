#pragma once
// The input panel's fixed texts and places: page buttons, keypad keys, function
// buttons with their help texts, and the unit tables. Places are in twips.
// Copied from the calculator's help texts; edit with care, every character counts.
#include <array>
#include <string_view>

namespace lz::panel_texts {

struct PageButton {
    int page;  // the page it opens
    std::u16string_view caption;
    int x, y, width, height;
};

struct KeypadKey {
    std::u16string_view caption;
    char16_t sent;  // the character handed to the editor
    std::u16string_view help;
    int x, y;
};

struct FunctionButton {
    std::u16string_view caption;  // also what the button types
    int x, y;
    std::u16string_view help;
};

// Left to right along the top of the panel.
extern const std::array<PageButton, 5> pageButtons;
// By page number 0 to 4.
extern const std::array<std::u16string_view, 5> pageHelpTexts;
// The keypad keys, by index 0 to 19.
extern const std::array<KeypadKey, 20> keypadKeys;
// The function buttons, by index: the built-in functions, pi, e and 合计.
extern const std::array<FunctionButton, 29> functionButtons;
// Page 2, in order.
extern const std::array<std::u16string_view, 109> unitLines;

}  // namespace lz::panel_texts
