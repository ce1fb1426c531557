#pragma once
// The catalogue of expression forms that the 24-point solver tries.
#include <array>
#include <optional>
#include <string_view>

namespace lz {

struct Points24Form {
    // The value as computed, over the operands A to D with + - * / and
    // parentheses, usual precedence, left to right.
    std::string_view value;
    // The solution line; A to D stand for the operands' number texts.
    std::u16string_view line;
    // The plain sum is the same in every order, so it is tried once.
    bool firstArrangementOnly = false;
};

inline constexpr std::size_t kPoints24FormCount = 45;
extern const std::array<Points24Form, kPoints24FormCount> points24Forms;

// The value of a form in double precision; none when the form would divide by
// a value that is 0 in single precision (the form is skipped for these operands).
std::optional<double> evaluatePoints24Form(std::string_view value,
                                           const std::array<float, 4>& operands);

}  // namespace lz
