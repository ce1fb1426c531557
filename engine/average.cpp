#include "engine/average.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/argument_fields.h"
#include "engine/ascii_text.h"
#include "engine/gmp_integer.h"
#include "engine/number_reading.h"
#include "engine/numbers.h"
#include "engine/prefixed_failure.h"
#include "engine/statistics.h"

namespace lz {

namespace {

// Room left below the text limit for the carries of up to 32,767 summands,
// the point and the sign, so that neither way of summing nears the limit.
constexpr std::size_t kLengthMargin = 16;

std::u16string sumByDigitStrings(const std::vector<std::u16string_view>& fields) {
    std::u16string sum;
    for (std::u16string_view field : fields) sum = addNumbers(sum, field);
    return sum;
}

struct PlainNumber {
    bool negative = false;
    std::u16string_view whole, fraction;
};

// The sum exactly as addNumbers writes it, when every field is empty or a
// plain number (sign, digits, at most one point) and the sum stays well
// within the text limit; otherwise nothing.
std::optional<std::u16string> sumByGmp(const std::vector<std::u16string_view>& fields) {
    std::vector<PlainNumber> numbers;
    numbers.reserve(fields.size());
    std::size_t longestWhole = 0, longestFraction = 0;
    for (std::u16string_view field : fields) {
        if (!field.empty() && !isDecimalNumberText(field)) return std::nullopt;
        PlainNumber number;
        number.negative = field.starts_with(u'-');
        if (number.negative) field.remove_prefix(1);
        const std::size_t point = field.find(u'.');
        number.whole = field.substr(0, point);
        if (point != std::u16string_view::npos) number.fraction = field.substr(point + 1);
        longestWhole = std::max(longestWhole, number.whole.size());
        longestFraction = std::max(longestFraction, number.fraction.size());
        numbers.push_back(number);
    }
    if (longestWhole + longestFraction + kLengthMargin > kMaxTextLength) return std::nullopt;

    // Sum the numbers with the same count of fraction digits first, then
    // bring the partial sums to the longest fraction.
    std::map<std::size_t, GmpInteger> sumsByFraction;
    GmpInteger term;
    std::string digits;
    for (const PlainNumber& number : numbers) {
        digits.assign(number.whole.begin(), number.whole.end());
        digits.append(number.fraction.begin(), number.fraction.end());
        if (digits.empty()) continue;
        term.setDigits(digits, 10);
        mpz_ptr partial = sumsByFraction[number.fraction.size()].get();
        (number.negative ? mpz_sub : mpz_add)(partial, partial, term.get());
    }
    GmpInteger total, scale;
    for (const auto& [fractionDigits, partial] : sumsByFraction) {
        mpz_ui_pow_ui(scale.get(), 10, longestFraction - fractionDigits);
        mpz_addmul(total.get(), partial.get(), scale.get());
    }

    std::string text = total.digits(10);
    if (text.size() <= longestFraction) text.insert(0, longestFraction + 1 - text.size(), '0');
    if (longestFraction > 0) {
        text.insert(text.size() - longestFraction, 1, '.');
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    if (mpz_sgn(total.get()) < 0) text.insert(0, 1, '-');
    return fromAscii(text);
}

std::u16string average(std::u16string_view arguments, bool gmpAllowed) {
    return withFailurePrefix(u"Pjs 错误", [&]() -> std::u16string {
        const std::vector<std::u16string_view> fields = argumentFields(arguments);
        if (fields.size() < 2) return u"Pjs 参数错误";
        std::optional<std::u16string> sum;
        if (gmpAllowed) sum = sumByGmp(fields);
        if (!sum) sum = sumByDigitStrings(fields);
        return divideNumbers(*sum, decimalText(static_cast<long long>(fields.size())));
    });
}

}  // namespace

std::u16string averageByDigitStrings(std::u16string_view arguments) { return average(arguments, false); }

std::u16string averageOfNumbers(std::u16string_view arguments) { return average(arguments, true); }

}  // namespace lz
