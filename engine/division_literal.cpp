// Long division, one quotient digit per character of the scaled dividend and
// 203 digits more, rounded up in the last digit when the remainder is not 0.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/number_text.h"
#include "engine/numbers_literal.h"

namespace lz::literal {
namespace {

constexpr std::size_t kExtraQuotientDigits = 203;

using Digits = std::vector<unsigned char>;  // most significant first, no leading zeros

// Remainder and divisor are compared by their digit values (non-digits read
// as 0, like everywhere else), so that every quotient digit is 0 to 9.
bool notSmaller(const Digits& r, const Digits& d) {
    if (r.size() != d.size()) return r.size() > d.size();
    return !std::lexicographical_compare(r.begin(), r.end(), d.begin(), d.end());
}

void subtractInPlace(Digits& r, const Digits& d) {
    int borrow = 0;
    std::size_t j = d.size();
    for (std::size_t i = r.size(); i-- > 0;) {
        const int bottom = (j > 0 ? d[--j] : 0) + borrow;
        borrow = r[i] < bottom;
        r[i] = static_cast<unsigned char>(r[i] + 10 * borrow - bottom);
    }
    const auto firstNonZero = std::find_if(r.begin(), r.end(), [](unsigned char x) { return x != 0; });
    r.erase(r.begin(), firstNonZero);
}

// Moves the points so that the divisor becomes a whole number.
void scale(std::u16string& dividend, std::u16string& divisor) {
    const auto divisorPoint = divisor.find(u'.');
    if (divisorPoint == std::u16string::npos) return;
    const std::size_t divisorFraction = divisor.size() - divisorPoint - 1;
    divisor.erase(divisorPoint, 1);
    const auto dividendPoint = dividend.find(u'.');
    std::size_t dividendFraction = 0;
    if (dividendPoint != std::u16string::npos) {
        dividendFraction = dividend.size() - dividendPoint - 1;
        dividend.erase(dividendPoint, 1);
    }
    if (dividendFraction < divisorFraction)
        dividend.append(divisorFraction - dividendFraction, u'0');
    else if (dividendFraction > divisorFraction)
        dividend.insert(dividend.size() - (dividendFraction - divisorFraction), 1, u'.');
}

Digits divisorDigits(std::u16string_view divisor) {
    Digits d;
    for (char16_t c : divisor)
        if (!d.empty() || digitValue(c) != 0) d.push_back(static_cast<unsigned char>(digitValue(c)));
    return d;
}

void roundUpLastDigit(std::u16string& q) {
    for (std::size_t i = q.size(); i-- > 0;) {
        if (q[i] == u'.') continue;
        if (q[i] < u'9') {
            ++q[i];
            return;
        }
        q[i] = u'0';
    }
    q.insert(q.begin(), u'1');
}

}  // namespace

std::u16string divideNumbers(std::u16string_view a, std::u16string_view b) {
    if (auto settled = quotientWithoutDividing(a, b)) return *std::move(settled);
    const bool negative = isNegativeText(a) != isNegativeText(b);
    if (isNegativeText(a)) a.remove_prefix(1);
    if (isNegativeText(b)) b.remove_prefix(1);

    std::u16string dividend(a);
    std::u16string divisor(b);
    scale(dividend, divisor);
    const Digits d = divisorDigits(divisor);

    const std::size_t n = dividend.size();
    std::u16string q;
    q.reserve(n + kExtraQuotientDigits + 2);
    Digits r;
    bool pointWritten = false;
    bool exact = false;
    for (std::size_t i = 1;;) {
        int next = 0;  // past the dividend's end the remainder takes a 0
        if (i > n) {
            if (i == n + 1 && !pointWritten) {
                q += u'.';
                pointWritten = true;
            }
        } else {
            if (dividend[i - 1] == u'.') {
                if (!pointWritten) q += u'.';
                pointWritten = true;
                ++i;
            }
            // A dividend that ends in its point has no character here: it reads as past the end.
            if (i <= n) next = digitValue(dividend[i - 1]);
        }
        if (!r.empty() || next != 0) r.push_back(static_cast<unsigned char>(next));
        int count = 0;
        while (notSmaller(r, d)) {
            subtractInPlace(r, d);
            ++count;
        }
        q += static_cast<char16_t>(u'0' + count);
        ++i;
        if (i > n && r.empty()) {
            exact = true;
            break;
        }
        if (i > n + kExtraQuotientDigits) break;
    }
    if (!exact) roundUpLastDigit(q);
    tidyInPlace(q);
    if (negative) q.insert(q.begin(), u'-');
    checkLength(q.size());
    return q;
}

}  // namespace lz::literal
