// Multiplication row by row: one row per digit of the shorter operand, each
// row added into the running sum at its column.
#include <algorithm>
#include <vector>

#include "engine/number_text.h"
#include "engine/numbers_literal.h"

namespace lz::literal {
namespace {

struct Factor {
    std::vector<unsigned char> digits;  // the text without its first point, as digit values
    std::size_t fraction = 0;           // characters that followed that point
};

Factor readFactor(std::u16string_view s) {
    Factor f;
    const auto point = s.find(u'.');
    if (point != std::u16string_view::npos) f.fraction = s.size() - point - 1;
    f.digits.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != point) f.digits.push_back(static_cast<unsigned char>(digitValue(s[i])));
    return f;
}

// The product's digits, most significant first; "0" when the multiplier has
// no digit at all (an operand such as ".").
std::u16string productDigits(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (b.empty()) return u"0";
    std::vector<unsigned char> sum(a.size() + b.size(), 0);  // least significant first
    for (std::size_t k = 0; k < b.size(); ++k) {
        const int multiplier = b[b.size() - 1 - k];
        int carry = 0;
        std::size_t column = k;
        for (std::size_t j = a.size(); j-- > 0; ++column) {
            const int t = sum[column] + multiplier * a[j] + carry;
            sum[column] = static_cast<unsigned char>(t % 10);
            carry = t / 10;
        }
        for (; carry; ++column) {
            const int t = sum[column] + carry;
            sum[column] = static_cast<unsigned char>(t % 10);
            carry = t / 10;
        }
    }
    std::u16string text(sum.size(), u'0');
    std::transform(sum.rbegin(), sum.rend(), text.begin(),
                   [](unsigned char d) { return static_cast<char16_t>(u'0' + d); });
    return text;
}

}  // namespace

std::u16string multiplyNumbers(std::u16string_view a, std::u16string_view b) {
    checkOperands(a, b);
    a = trimmedOrZero(a);
    b = trimmedOrZero(b);
    const bool negative = isNegativeText(a) != isNegativeText(b);
    if (isNegativeText(a)) a.remove_prefix(1);
    if (isNegativeText(b)) b.remove_prefix(1);
    const Factor x = readFactor(a);
    const Factor y = readFactor(b);
    const bool xLonger = x.digits.size() >= y.digits.size();
    std::u16string result = productDigits(xLonger ? x.digits : y.digits, xLonger ? y.digits : x.digits);

    const std::size_t fraction = x.fraction + y.fraction;
    if (fraction > 0) {
        if (fraction >= result.size()) result.insert(0, fraction - result.size() + 2, u'0');
        result.insert(result.size() - fraction, 1, u'.');
    }
    tidyInPlace(result);
    if (negative) result.insert(result.begin(), u'-');
    checkLength(result.size());
    return result;
}

}  // namespace lz::literal
