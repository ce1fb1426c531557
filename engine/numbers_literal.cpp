// Tidying, grouping marks, addition and subtraction, column by column.
#include <algorithm>
#include <utility>

#include "engine/char_scan.h"
#include "engine/number_text.h"
#include "engine/numbers_literal.h"

namespace lz::literal {

void tidyInPlace(std::u16string& s) {
    // scanForEither is given "." twice, so it finds the first point. Trailing zeros are stripped
    // only when a point exists, so "100" keeps its zeros while "12.500" gives "12.5" and "3.00"
    // gives "3".
    if (scanForEither(s.data(), 0, s.size(), u'.', u'.') != s.size()) {
        bool pointDropped = false;
        while (!s.empty()) {
            if (s.back() == u'0') {
                s.pop_back();
            } else {
                if (s.back() == u'.') {
                    s.pop_back();
                    pointDropped = true;
                }
                break;
            }
        }
        // ".0" and "-.0" are zeros, not an empty text or a lone sign.
        if (pointDropped && (s.empty() || s == u"-")) s += u'0';
    }
    // Leading zeros are dropped only while another character follows that is not ".". So "007"
    // gives "7", "0.5" keeps its 0 and "0" stays. A leading "-" stops the loop at once, so "-007"
    // is unchanged.
    std::size_t zeros = 0;
    while (zeros + 1 < s.size() && s[zeros] == u'0' && s[zeros + 1] != u'.') ++zeros;
    s.erase(0, zeros);
    // ".5" becomes "0.5".
    if (!s.empty() && s.front() == u'.') s.insert(s.begin(), u'0');
}

std::u16string tidyNumber(std::u16string_view s) {
    checkLength(s.size());
    std::u16string text(s);
    tidyInPlace(text);
    return text;
}

std::u16string removeGroupMarks(std::u16string_view s) {
    checkLength(s.size());
    std::u16string text(s);
    std::erase(text, u',');
    std::erase(text, u'\'');
    return text;
}

namespace {

// Two magnitudes with their first points in one column, the point removed.
struct Aligned {
    std::u16string a;
    std::u16string b;
    std::size_t fraction = 0;
};

struct Parts {
    std::u16string_view whole;
    std::u16string_view fraction;  // "0" for a text without point
};

Parts splitAtPoint(std::u16string_view s) {
    // Only the first point splits; any later "." stays among the fraction digits, where digitValue
    // reads it as 0.
    const auto point = s.find(u'.');
    // A text without a point gets the fraction "0", so an aligned pair always has a fraction
    // column and finishColumns always inserts a point, which tidying removes again: "12" and "3"
    // align as "120" and "030".
    if (point == std::u16string_view::npos) return {s, u"0"};
    return {s.substr(0, point), s.substr(point + 1)};
}

std::u16string alignedText(const Parts& p, std::size_t whole, std::size_t fraction) {
    std::u16string text;
    text.reserve(whole + fraction);
    // whole and fraction are maxima over both operands, so neither subtraction can wrap; zeros pad
    // the whole part on the left and the fraction on the right.
    text.append(whole - p.whole.size(), u'0');
    text.append(p.whole);
    text.append(p.fraction);
    text.append(fraction - p.fraction.size(), u'0');
    return text;
}

Aligned align(std::u16string_view a, std::u16string_view b) {
    const Parts pa = splitAtPoint(a);
    const Parts pb = splitAtPoint(b);
    const std::size_t whole = std::max(pa.whole.size(), pb.whole.size());
    const std::size_t fraction = std::max(pa.fraction.size(), pb.fraction.size());
    return {alignedText(pa, whole, fraction), alignedText(pb, whole, fraction), fraction};
}

// Digits built last column first; puts them in order, the point back, and tidies.
std::u16string finishColumns(std::u16string reversedDigits, std::size_t fraction) {
    std::reverse(reversedDigits.begin(), reversedDigits.end());
    // The point goes fraction digits from the end, so a carry digit added at the front does not
    // move it.
    reversedDigits.insert(reversedDigits.size() - fraction, 1, u'.');
    tidyInPlace(reversedDigits);
    return reversedDigits;
}

std::u16string addMagnitudes(std::u16string_view a, std::u16string_view b) {
    const Aligned x = align(a, b);
    std::u16string digits;
    digits.reserve(x.a.size() + 2);
    int carry = 0;
    // i-- > 0 visits size-1 down to 0 without wrapping the unsigned index.
    for (std::size_t i = x.a.size(); i-- > 0;) {
        const int t = digitValue(x.a[i]) + digitValue(x.b[i]) + carry;
        digits += static_cast<char16_t>(u'0' + t % 10);
        carry = t / 10;
    }
    // A final carry adds one digit: "9.5" + "0.5" align as "95" and "05", the columns give "0",
    // "0" and carry "1", and "10.0" tidies to "10".
    if (carry) digits += u'1';
    return finishColumns(std::move(digits), x.fraction);
}

std::u16string subtractMagnitudes(std::u16string_view a, std::u16string_view b) {
    Aligned x = align(a, b);
    // Equal aligned texts give "0" with no sign. Otherwise the texts have equal length, so for
    // digit texts the lexicographic comparison orders them by magnitude. The larger goes on top,
    // which leaves no borrow at the end: "2" - "5" aligns as "20" and "50", swaps, gives "3" and
    // becomes "-3".
    if (x.a == x.b) return u"0";
    const bool negative = x.a < x.b;
    if (negative) std::swap(x.a, x.b);
    std::u16string digits;
    digits.reserve(x.a.size() + 2);
    int borrow = 0;
    for (std::size_t i = x.a.size(); i-- > 0;) {
        const int top = digitValue(x.a[i]);
        const int bottom = digitValue(x.b[i]) + borrow;
        if (top < bottom) {
            // The top digit borrows 10 from the next column, and that column's bottom digit is
            // raised by one.
            digits += static_cast<char16_t>(u'0' + top + 10 - bottom);
            borrow = 1;
        } else {
            digits += static_cast<char16_t>(u'0' + top - bottom);
            borrow = 0;
        }
    }
    std::u16string result = finishColumns(std::move(digits), x.fraction);
    if (negative) result.insert(result.begin(), u'-');
    return result;
}

enum class Operation { add, subtract };

// Addition and subtraction hand signed operands to each other, one sign at a
// time; done as a loop so that a run of signs cannot exhaust the stack.
std::u16string addOrSubtract(Operation op, std::u16string_view a, std::u16string_view b) {
    checkOperands(a, b);
    std::size_t leadingMinus = 0;
    std::u16string magnitude;
    for (;;) {
        // Each pass trims again, because removing a sign can leave a text that starts with blanks
        // or is empty.
        a = trimmedOrZero(a);
        b = trimmedOrZero(b);
        const bool aNegative = isNegativeText(a);
        const bool bNegative = isNegativeText(b);
        if (op == Operation::add) {
            if (aNegative && bNegative) {
                // -a + -b is -(a + b): "-3" + "-4" gives "-7".
                ++leadingMinus;
                magnitude = addMagnitudes(a.substr(1), b.substr(1));
                break;
            }
            if (aNegative) {
                op = Operation::subtract;
                // -a + b becomes b - a: "-3" + "5" becomes "5" - "3".
                a = std::exchange(b, a.substr(1));
                continue;
            }
            if (bNegative) {
                op = Operation::subtract;
                b.remove_prefix(1);
                continue;
            }
            magnitude = addMagnitudes(a, b);
            break;
        }
        // -a - -b is b - a.
        if (aNegative && bNegative) {
            magnitude = subtractMagnitudes(b.substr(1), a.substr(1));
            break;
        }
        if (aNegative) {
            // -a - b is -(a + b). Each sign taken off this way adds one "-" to the result, so
            // "--3" - "1" gives "-" in front of "-2", which is "--2".
            ++leadingMinus;
            op = Operation::add;
            a.remove_prefix(1);
            continue;
        }
        if (bNegative) {
            op = Operation::add;
            b.remove_prefix(1);
            continue;
        }
        magnitude = subtractMagnitudes(a, b);
        break;
    }
    // The added minus signs count towards the length limit, so the check comes before they are
    // inserted.
    checkLength(leadingMinus + magnitude.size());
    magnitude.insert(0, leadingMinus, u'-');
    return magnitude;
}

}  // namespace

std::u16string addNumbers(std::u16string_view a, std::u16string_view b) {
    return addOrSubtract(Operation::add, a, b);
}

std::u16string subtractNumbers(std::u16string_view a, std::u16string_view b) {
    return addOrSubtract(Operation::subtract, a, b);
}

}  // namespace lz::literal
