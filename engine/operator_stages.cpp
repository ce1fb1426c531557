#include "engine/operator_stages.h"

#include "engine/char_scan.h"
#include "engine/failure.h"
#include "engine/numbers.h"
#include "engine/power.h"

namespace lz {
namespace {

bool isNumberCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'\'';
}

// The neighbours an operator admits: a digit, "-", "." or "(".
bool admitted(char16_t neighbour) {
    return (neighbour >= u'0' && neighbour <= u'9') || neighbour == u'-' || neighbour == u'.' || neighbour == u'(';
}


// An operand without its grouping marks: the text itself when it has none.
class Operand {
public:
    explicit Operand(std::u16string_view text) : view_(text) {
        checkLength(text.size());
        if (scanForEither(text.data(), 0, text.size(), u',', u'\'') == text.size()) return;
        withoutMarks_ = removeGroupMarks(text);
        view_ = withoutMarks_;
    }
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;
    std::u16string_view view() const { return view_; }

private:
    std::u16string_view view_;
    std::u16string withoutMarks_;
};

// The shared loop of the three stages. The first operator is always at or
// after the start of the previous splice: everything before it has no
// operator of this stage left, so the search goes on from there.
template <typename Compute, typename ErrorText>
std::optional<std::u16string> reduce(WorkingText& text, std::u16string_view signs,
                                     bool leadingMinusIsSign, Compute compute,
                                     ErrorText errorText) {
    std::size_t from = 0;
    for (;;) {
        std::size_t p = text.findFirstOf(signs, from);
        if (p == 0 && leadingMinusIsSign && text[0] == u'-') p = text.findFirstOf(signs, 1);
        if (p == WorkingText::npos) return std::nullopt;
        char16_t sign = text[p];
        if (!checkOperatorContext(text, p)) return std::u16string(errorText(sign));
        OperandSpan span = scanOperands(text, p);
        // The operands are read where they stand; only those with grouping marks are copied.
        const std::u16string_view both = text.contiguous(span.leftStart, span.rightEnd - span.leftStart);
        Operand left(both.substr(0, p - span.leftStart));
        Operand right(both.substr(p + 1 - span.leftStart));
        std::u16string value = compute(sign, left.view(), right.view());
        if (isErrorText(value)) return value;
        text.replace(span.leftStart, span.rightEnd - span.leftStart, value);
        checkLength(text.size());
        from = span.leftStart;
    }
}

}  // namespace

bool checkOperatorContext(const WorkingText& text, std::size_t p) {
    if (p == 0 || p + 1 >= text.size()) return false;  // "+," is not admitted
    return admitted(text[p - 1]) && admitted(text[p + 1]);
}

OperandSpan scanOperands(const WorkingText& text, std::size_t p) {
    std::size_t left = text.runStartBefore(p, isNumberCharacter);
    // A "-" belongs to the left operand only as the first character of the text.
    if (left == 1 && text[0] == u'-') left = 0;
    std::size_t right = p + 1;
    if (right < text.size() && text[right] == u'-') ++right;
    right = text.runEndFrom(right, isNumberCharacter);
    return {left, right};
}

std::optional<std::u16string> reducePowers(WorkingText& text, PowerProgress& progress) {
    return reduce(
        text, u"^", false,
        [&](char16_t, std::u16string_view x, std::u16string_view n) {
            return raisePower(x, n, progress);
        },
        [](char16_t) { return u"乘方表达式错误"; });
}

std::optional<std::u16string> reduceProducts(WorkingText& text) {
    return reduce(
        text, u"*/", false,
        [](char16_t sign, std::u16string_view a, std::u16string_view b) {
            return sign == u'*' ? multiplyNumbers(a, b) : divideNumbers(a, b);
        },
        [](char16_t sign) { return sign == u'*' ? u"乘的表达式错误" : u"除的表达式错误"; });
}

std::optional<std::u16string> reduceSums(WorkingText& text) {
    return reduce(
        text, u"+-", true,
        [](char16_t sign, std::u16string_view a, std::u16string_view b) {
            return sign == u'+' ? addNumbers(a, b) : subtractNumbers(a, b);
        },
        [](char16_t sign) { return sign == u'+' ? u"加的表达式错误" : u"减的表达式错误"; });
}

}  // namespace lz
