#pragma once
// Bringing a typed line into the small ASCII alphabet of the evaluator:
// upper-casing, folding of full-width and Chinese signs and numerals, the
// constants PI and E, and the context tests that decide whether a constant
// or a three-letter name found in the text stands as a constant or a call.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formulas.h"
#include "engine/working_text.h"

namespace lz {

inline constexpr std::u16string_view kPiValue = u"3.1415926535897932384626433832795";
inline constexpr std::u16string_view kEValue = u"2.718282";

// Full Unicode upper-case mapping (root locale); may change the length.
std::u16string toUpperCase(std::u16string_view text);

// One folding pass: full-width forms narrowed, control characters removed,
// Chinese and typographic signs and numerals replaced by ASCII.
std::u16string foldCharacters(std::u16string_view text);
// The same in the text's own buffer: folding never lengthens a text.
std::u16string foldCharacters(std::u16string&& text);

// The built-in names followed by the upper-cased name of every user formula,
// each with "," after it. Items are found by plain substring search.
class NameList {
public:
    explicit NameList(const FormulaStore& formulas);
    bool contains(std::u16string_view item) const;
    const std::u16string& text() const { return text_; }
    // formulaName of entries 1 to formulaCount, in order.
    const std::vector<std::u16string>& formulaNames() const { return formulaNames_; }
    // Whether some formula name starts with c: a line is searched for names
    // one look-up per character.
    bool startsFormulaName(char16_t c) const {
        return c < 128 ? asciiFirst_[c] : otherFirst_.find(c) != std::u16string::npos;
    }

private:
    std::u16string text_;
    std::vector<std::u16string> formulaNames_;
    std::array<bool, 128> asciiFirst_{};
    std::u16string otherFirst_;
};

// The name of a formula entry as the evaluator compares it: its first three
// characters, upper-cased.
std::u16string formulaName(std::u16string_view entry);

// Positions count from 0. n is the length of the constant or name at p.
bool checkConstantContext(const WorkingText& text, std::size_t p, std::size_t n,
                          const NameList& names);
bool checkFunctionContext(const WorkingText& text, std::size_t p, std::size_t n,
                          const NameList& names);
// For HEF, whose argument may begin with a hexadecimal letter.
bool checkHexFunctionContext(const WorkingText& text, std::size_t p, std::size_t n,
                             const NameList& names);

// Replaces every PI, then every E, that stands in a constant's context.
// Throws EngineFailure(overflow) when the text outgrows the length limit.
void replaceConstants(WorkingText& text, const NameList& names);

}  // namespace lz
