// The running value of a power kept as a big integer and a fraction count,
// stepped exactly like the texts would be: each step gives the value and the
// fraction digits of the tidy text the digit operations would write. A
// divisor of one word has its own loop (power_one_word_steps.cpp).
#include <algorithm>

#include "engine/decimal_chunks.h"
#include "engine/decimal_value.h"
#include "engine/number_text.h"
#include "engine/power_steps.h"

namespace lz {
namespace {

struct RunningValue {
    GmpInteger magnitude;
    std::size_t fraction = 0;
    bool negative = false;
};

std::size_t textLength(const RunningValue& r, std::size_t digits) {
    return powerTextLength(r.negative, r.fraction, digits);
}

// Whether the tidy text is longer than the limit; the exact digit count is
// worked out only when the quick estimate leaves it open.
bool tooLong(const RunningValue& r) {
    const std::size_t estimate = mpz_sizeinbase(r.magnitude.get(), 10);  // exact or one too many
    if (textLength(r, estimate) <= kMaxPowerResultLength) return false;
    if (estimate > 1 && textLength(r, estimate - 1) > kMaxPowerResultLength) return true;
    return textLength(r, decimalDigitCount(r.magnitude.get())) > kMaxPowerResultLength;
}

std::u16string text(const RunningValue& r) {
    return tidyDecimalText(r.magnitude.get(), r.fraction, r.negative);
}

std::u16string positivePower(const PowerRun& run, const DecimalValue& x) {
    RunningValue r;
    mpz_set(r.magnitude.get(), x.magnitude.get());
    r.fraction = x.fraction;
    r.negative = x.negative;
    for (int i = 2; i <= run.exponent; ++i) {
        if (run.stopBefore(i)) return std::u16string(kUserStopText);
        mpz_mul(r.magnitude.get(), r.magnitude.get(), x.magnitude.get());
        r.fraction += x.fraction;
        r.negative = r.negative != x.negative;
        dropTrailingFractionZeros(r.magnitude.get(), r.fraction);
        if (tooLong(r)) return std::u16string(kPowerTooLongText);
    }
    return text(r);
}

std::u16string negativePower(const PowerRun& run, const DecimalValue& x, int maxBlock) {
    if (mpz_size(x.magnitude.get()) == 1 && x.fraction + kExtraQuotientDigits <= DecimalChunks::kMaxScale) {
        return negativePowerOfOneWord(run, x, maxBlock);
    }
    RunningValue r;
    mpz_set_ui(r.magnitude.get(), 1);
    GmpInteger quotient;
    for (int i = 1; i <= -run.exponent; ++i) {
        if (run.stopBefore(i)) return std::u16string(kUserStopText);
        if (mpz_sgn(x.magnitude.get()) == 0) return std::u16string(kZeroDivisorText);
        // A dividend written "0" stays "0"; "-0" cannot arise from 1 and a non-zero divisor.
        if (mpz_sgn(r.magnitude.get()) == 0 && !r.negative) continue;
        divideAsLongDivision(quotient.get(), r.fraction, r.magnitude.get(), r.fraction, x);
        mpz_swap(r.magnitude.get(), quotient.get());
        r.negative = r.negative != x.negative;
        if (tooLong(r)) return std::u16string(kPowerTooLongText);
    }
    return text(r);
}

}  // namespace

std::optional<std::u16string> powerByIntegerSteps(const PowerRun& run, int maxBlock) {
    DecimalValue x;
    if (!readDecimal(run.base, x)) return std::nullopt;
    if (run.exponent == 1) return std::u16string(run.base);  // no step: the base as written
    return run.exponent > 0 ? positivePower(run, x) : negativePower(run, x, maxBlock);
}

}  // namespace lz
