#pragma once
// The whole working state of the calculator window: what the state file keeps
// between runs. Fields are in file order. Flags are 16-bit, -1 true, 0 false.
// Lines and columns count from 1; 0 in all four selection fields is "no selection".
#include <array>
#include <cstdint>
#include <string>

#include "engine/formulas.h"

namespace lz {

inline constexpr int kLineCount = 1000;

// A record flag: -1 for true, 0 for false.
inline constexpr std::int16_t flagOf(bool on) { return on ? -1 : 0; }

struct StateRecord {
    std::array<std::u16string, kLineCount> lines;  // line n is element n-1
    std::int16_t decimals = 0;            // most decimals shown in a result, 0..200
    std::int16_t groupThousands = 0;      // group result digits by three with ","
    std::int16_t groupTenThousands = 0;   // group result digits by four with "'"
    std::int16_t copyResult = 0;          // write the result once more on the line below
    std::int16_t saveOnClose = 0;
    std::u16string fontName;
    std::int16_t fontSize = 0;            // whole points
    std::int16_t fontBold = 0;
    std::int16_t fontItalic = 0;
    std::int16_t fontStrikethrough = 0;
    std::int16_t fontUnderline = 0;
    std::int16_t replaceInput = 0;        // typed signs are replaced by their display forms
    FormulaStore formulas;
    float windowLeft = 0;                 // twips
    float windowTop = 0;
    float windowHeight = 0;
    float windowWidth = 0;
    std::u16string keySound;              // file in the sound folder; empty or "没声": silent
    std::int16_t voice = 0;               // speak typed keys instead of the click
    std::int32_t scrollColumn = 0;        // horizontal view offset in steps of 5 pixels
    std::int32_t topLine = 0;             // first line shown
    std::int32_t caretColumn = 0;         // position of the character after the caret
    std::int32_t caretLine = 0;
    std::int32_t selStartColumn = 0;
    std::int32_t selStartLine = 0;
    std::int32_t selEndColumn = 0;        // exclusive
    std::int32_t selEndLine = 0;

    bool operator==(const StateRecord&) const = default;
};

}  // namespace lz
