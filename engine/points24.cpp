#include "engine/points24.h"

#include <charconv>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/ascii_text.h"
#include "engine/failure.h"
#include "engine/number_reading.h"
#include "engine/points24_forms.h"

namespace lz {
namespace {

constexpr float kTarget = 24.0f;
// The first line of an answer: 共有 n 种解法，如下：
constexpr std::u16string_view kHeaderStart = u"共有";
constexpr std::u16string_view kHeaderEnd = u"种解法，如下：";
constexpr float kLargestNumber = 20.0f;

struct Reading {
    float value = 0.0f;
    bool overflow = false;
};

// The leading part of a field: an optional "-", then digits with at most one
// "."; anything else ends it, and an empty part reads as 0. The decimal value
// is rounded to single precision directly.
Reading readNumber(std::u16string_view field) {
    const std::string number = toAscii(leadingNumberText(field));
    const bool negative = !number.empty() && number.front() == '-';
    const std::string_view digits = std::string_view(number).substr(negative ? 1 : 0);
    if (digits.find_first_of("0123456789") == std::string_view::npos) {
        return {negative ? -0.0f : 0.0f, false};
    }

    Reading reading;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), reading.value);
    if (error == std::errc::result_out_of_range) {
        // Either beyond the single range or so small that it has no normal
        // single value; the whole part tells which.
        const std::string_view whole = digits.substr(0, digits.find('.'));
        if (whole.find_first_not_of('0') != std::string_view::npos) return {0.0f, true};
        double tiny = 0.0;
        std::from_chars(number.data(), number.data() + number.size(), tiny);
        reading.value = static_cast<float>(tiny);
    }
    return reading;
}

// The operand as it is written in a line: at most 7 significant digits in
// plain decimal, no sign, no trailing zeros.
std::u16string numberText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, 6);
    const std::string_view scientific(buffer, result.ptr - buffer);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const int exponent = std::stoi(std::string(scientific.substr(e + 1)));
    return plainDecimalText(digits, exponent);
}

// The 24 orders of the four numbers: the six orders of the last three, with
// the first number put first, second, third and last in turn.
constexpr std::array<std::array<int, 4>, 24> makeArrangements() {
    constexpr int othersOrders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                        {3, 1, 2}, {2, 3, 1}, {3, 2, 1}};
    std::array<std::array<int, 4>, 24> arrangements{};
    for (int place = 0; place < 4; ++place) {
        for (int order = 0; order < 6; ++order) {
            auto& arrangement = arrangements[place * 6 + order];
            int next = 0;
            for (int slot = 0; slot < 4; ++slot) {
                arrangement[slot] = slot == place ? 0 : othersOrders[order][next++];
            }
        }
    }
    return arrangements;
}
constexpr auto kArrangements = makeArrangements();

std::u16string solutionLine(std::u16string_view pattern, const std::array<float, 4>& operands) {
    std::u16string line;
    for (char16_t c : pattern) {
        if (c >= u'A' && c <= u'D') {
            line += numberText(operands[c - u'A']);
        } else {
            line += c;
        }
    }
    return line;
}

std::u16string searchSolutions(const std::array<float, 4>& numbers) {
    std::u16string solutions;
    std::unordered_set<std::u16string> lines;
    for (const Points24Form& form : points24Forms) {
        const std::size_t arrangementCount = form.firstArrangementOnly ? 1 : kArrangements.size();
        for (std::size_t j = 0; j < arrangementCount; ++j) {
            std::array<float, 4> operands;
            for (int slot = 0; slot < 4; ++slot) operands[slot] = numbers[kArrangements[j][slot]];
            const auto value = evaluatePoints24Form(form.value, operands);
            if (!value || static_cast<float>(*value) != kTarget) continue;
            // Equal numbers in other orders print alike; each line is listed once.
            std::u16string line = solutionLine(form.line, operands);
            if (!lines.insert(line).second) continue;
            solutions += u"\r\n";
            solutions += line;
        }
    }
    if (lines.empty()) return u"无解";
    return std::u16string(kHeaderStart) + decimalText(static_cast<long long>(lines.size())) +
           std::u16string(kHeaderEnd) + solutions;
}

std::u16string parameterMessage(int field) {
    return u"Rsd 第" + std::u16string(1, static_cast<char16_t>(u'0' + field)) + u"个参数错误";
}

}  // namespace

std::u16string solve24Points(std::u16string_view arguments) {
    std::array<float, 4> numbers{};
    std::u16string_view rest = arguments;
    for (int field = 1; field <= 4; ++field) {
        const std::size_t comma = rest.find(u',');
        std::u16string_view text;
        if (field < 4) {
            if (comma == std::u16string_view::npos) return u"Rsd 参数错误";
            text = rest.substr(0, comma);
            rest = rest.substr(comma + 1);
        } else if (comma != std::u16string_view::npos) {
            text = rest.substr(0, comma);
        } else {
            if (rest.empty()) return u"Rsd 参数错误";
            text = rest;
        }
        const Reading reading = readNumber(text);
        if (reading.overflow) {
            // "Rsd 错误" and then the description of the failure alone.
            return u"Rsd 错误" + failureText(FailureKind::overflow).substr(3);
        }
        if (reading.value < 0.0f || reading.value > kLargestNumber) return parameterMessage(field);
        numbers[field - 1] = reading.value;
    }
    return searchSolutions(numbers);
}

std::optional<std::size_t> announcedSolutionCount(std::u16string_view text) {
    if (!text.starts_with(kHeaderStart) || !text.ends_with(kHeaderEnd)) return std::nullopt;
    text.remove_prefix(kHeaderStart.size());
    text.remove_suffix(kHeaderEnd.size());
    // At most 9 digits: a count can never come near std::size_t's limit.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t count = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        count = count * 10 + static_cast<std::size_t>(c - u'0');
    }
    return count;
}

}  // namespace lz
