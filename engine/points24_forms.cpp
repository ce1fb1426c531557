/*
 * Holds the 24-point forms, each a pattern over the operands A to D paired with the line shown for
 * a solution, and evaluates a pattern for four float operands in double precision. The evaluator
 * walks the pattern once with a single cursor. sum takes + and -, product takes * and /, and
 * factor takes a letter or a bracketed sum, giving the usual precedence with left-to-right order.
 * A division by zero makes the whole pattern give nothing.
 */
#include "engine/points24_forms.h"

namespace lz {

// Some lines show the operands in another order than the value computes them
// (forms 25 to 35); form 33 alone ends in " =24".
const std::array<Points24Form, kPoints24FormCount> points24Forms{{
    {"A+B+C+D", u"A＋B＋C＋D=24", true},
    {"A+B+C-D", u"A＋B＋C－D=24"},
    {"A*B+C+D", u"A×B＋C＋D=24"},
    {"A*B+C-D", u"A×B＋C－D=24"},
    {"A*B*C+D", u"A×B×C＋D=24"},
    {"A*B*C-D", u"A×B×C－D=24"},
    {"A*B*C*D", u"A×B×C×D=24"},
    {"A*B+C*D", u"A×B＋C×D=24"},
    {"A*B-C*D", u"A×B－C×D=24"},
    {"A/B+C+D", u"A÷B＋C＋D=24"},
    {"A*B/C+D", u"A×B÷C＋D=24"},
    {"A*B/C-D", u"A×B÷C－D=24"},
    {"A*B*C/D", u"A×B×C÷D=24"},
    {"A*B/C/D", u"A×B÷C÷D=24"},
    {"(A+B)*C/D", u"(A＋B)×C÷D=24"},
    {"(A+B)*C*D", u"(A＋B)×C×D=24"},
    {"(A+B)*(C+D)", u"(A＋B)×(C＋D)=24"},
    {"(A+B)*(C-D)", u"(A＋B)×(C－D)=24"},
    {"(A-B)*(C-D)", u"(A－B)×(C－D)=24"},
    {"(A-B)*C/D", u"(A－B)×C÷D=24"},
    {"(A-B)*C*D", u"(A－B)×C×D=24"},
    {"(A+B+C)*D", u"(A＋B＋C)×D=24"},
    {"(A+B+C)/D", u"(A＋B＋C)÷D=24"},
    {"(A+B-C)*D", u"(A＋B－C)×D=24"},
    {"A*(B+C)+D", u"(B＋C)×A＋D=24"},
    {"A*(B-C)+D", u"(B－C)×A＋D=24"},
    {"A*(B+C)-D", u"(B＋C)×A－D=24"},
    {"A*(B-C)-D", u"(B－C)×A－D=24"},
    {"A+(B+C)/D", u"A＋(B＋C)÷D=24"},
    {"(B-C/D)*A", u"(B－C÷D)×A=24"},
    {"A+B-C/D", u"A＋B－(C÷D)=24"},
    {"(B-C-D)*A", u"(B－C－D)×A=24"},
    {"A*(B-C*D)", u"(B－C×D)×A =24"},
    {"A*(B+C*D)", u"(C×D＋B)×A=24"},
    {"(B+C/D)*A", u"(C÷D＋B)×A=24"},
    {"(A*B-C)*D", u"(A×B－C)×D=24"},
    {"(A*B+C)*D", u"(A×B＋C)×D=24"},
    {"(A*B-C)/D", u"(A×B－C)÷D=24"},
    {"(A*B+C)/D", u"(A×B＋C)÷D=24"},
    {"A/(B-C/D)", u"A÷(B－C÷D)=24"},
    {"A/(B+C/D)", u"A÷(B＋C÷D)=24"},
    {"(A/B-C)/D", u"(A÷B－C)÷D=24"},
    {"(A/B-C)*D", u"(A÷B－C)×D=24"},
    {"(A/B+C)*D", u"(A÷B＋C)×D=24"},
    {"(A/B+C)/D", u"(A÷B＋C)÷D=24"},
}};

namespace {

// Recursive descent over one of the fixed patterns above; their nesting is at
// most two levels deep.
class FormEvaluator {
public:
    // Only a reference to the operands is kept; evaluatePoints24Form uses the evaluator as a
    // temporary within one call.
    FormEvaluator(std::string_view text, const std::array<float, 4>& operands)
        : text_(text), operands_(operands) {}

    std::optional<double> sum() {
        auto value = product();
        // An empty result from below ends the loop and is passed up unchanged.
        while (value && (peek() == '+' || peek() == '-')) {
            const char sign = text_[pos_++];
            const auto right = product();
            if (!right) return std::nullopt;
            value = sign == '+' ? *value + *right : *value - *right;
        }
        return value;
    }

private:
    std::optional<double> product() {
        auto value = factor();
        while (value && (peek() == '*' || peek() == '/')) {
            const char sign = text_[pos_++];
            const auto right = factor();
            if (!right) return std::nullopt;
            if (sign == '*') {
                value = *value * *right;
            } else {
                // A divisor counts as zero when it rounds to zero as a float, not only when it is
                // exactly zero.
                if (static_cast<float>(*right) == 0.0f) return std::nullopt;
                value = *value / *right;
            }
        }
        return value;
    }

    std::optional<double> factor() {
        const char c = text_[pos_++];
        // Any character other than "(" indexes the operands as a letter; the table's patterns hold
        // only A to D, operators and brackets in that place.
        if (c != '(') return static_cast<double>(operands_[c - 'A']);
        const auto value = sum();
        // The closing bracket is skipped unread; every pattern in the table closes each of its
        // brackets.
        ++pos_;  // ')'
        return value;
    }

    // "\0" past the end ends the loops in sum and product.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::string_view text_;
    const std::array<float, 4>& operands_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<double> evaluatePoints24Form(std::string_view value,
                                           const std::array<float, 4>& operands) {
    return FormEvaluator(value, operands).sum();
}

}  // namespace lz
