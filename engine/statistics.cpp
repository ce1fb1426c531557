#include "engine/statistics.h"

#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/argument_fields.h"
#include "engine/ascii_text.h"
#include "engine/number_reading.h"
#include "engine/prefixed_failure.h"

// Mxs and Mis. Their results are those of a common-factor search (divide the
// whole list by the smallest k from 2 up that divides every number, again and
// again): the product of the factors found is the greatest common divisor and
// the numbers left are the numbers divided by it, so Euclid's algorithm gives
// the same answer without trying up to a billion divisors.
namespace lz {

namespace {

// Every field but the last is read by its leading part; the last must be a
// number as a whole. Each is rounded to a whole number, a half to the even
// neighbour, and must fit 32 bits.
std::vector<std::int32_t> readWholeNumbers(const std::vector<std::u16string_view>& fields) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::u16string_view text = fields[i];
        if (i + 1 < fields.size()) {
            text = leadingNumberText(text);
        } else if (!isDecimalNumberText(text)) {
            fail(FailureKind::typeMismatch);
        }
        const auto value = roundedWholeNumber(text);
        if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
            *value > std::numeric_limits<std::int32_t>::max())
            fail(FailureKind::overflow);
        numbers.push_back(static_cast<std::int32_t>(*value));
    }
    return numbers;
}

// The numbers of a well-formed call (two or more, all at least 1), or nothing.
std::optional<std::vector<std::int32_t>> numbersOfCall(std::u16string_view arguments) {
    std::vector<std::int32_t> numbers = readWholeNumbers(argumentFields(arguments));
    if (numbers.size() < 2) return std::nullopt;
    for (std::int32_t n : numbers)
        if (n < 1) return std::nullopt;
    return numbers;
}

std::int32_t greatestCommonDivisor(const std::vector<std::int32_t>& numbers) {
    std::int32_t divisor = 0;
    for (std::int32_t n : numbers) divisor = std::gcd(divisor, n);
    return divisor;
}

}  // namespace

std::u16string commonDivisorOfNumbers(std::u16string_view arguments) {
    return withFailurePrefix(u"Mxs 错误", [&]() -> std::u16string {
        const auto numbers = numbersOfCall(arguments);
        if (!numbers) return u"Mxs 参数错误";
        return decimalText(greatestCommonDivisor(*numbers));
    });
}

// The divisor times every number divided by it, in 32 bits: the least common
// multiple for two numbers, possibly more for three or more (4,6,8 gives 48).
std::u16string commonMultipleOfNumbers(std::u16string_view arguments) {
    return withFailurePrefix(u"Mis 错误", [&]() -> std::u16string {
        const auto numbers = numbersOfCall(arguments);
        if (!numbers) return u"Mis 参数错误";
        const std::int32_t divisor = greatestCommonDivisor(*numbers);
        std::int32_t product = divisor;
        for (std::int32_t n : *numbers)
            if (__builtin_mul_overflow(product, n / divisor, &product)) fail(FailureKind::overflow);
        return decimalText(product);
    });
}

}  // namespace lz
