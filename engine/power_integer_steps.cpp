// The running value of a power kept as a big integer and a fraction count,
// stepped exactly like the texts would be: each step gives the value and the
// fraction digits of the tidy text the digit operations would write. A
// divisor of one word has its own loop (power_one_word_steps.cpp).
#include <algorithm>
#include <cstdint>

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

// Every step on the whole number, one at a time: the way the faster path
// below is checked against.
std::u16string positivePowerStepByStep(const PowerRun& run, const DecimalValue& x) {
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

// The base in lowest terms, m / 10^f with m not a multiple of 10 when f > 0.
// Then m^i / 10^(f*i) is in lowest terms too, so it is exactly what the step
// loop holds after step i >= 2, and the length of its text without the sign
// never shrinks as i grows: neither the fraction f*i nor the whole part does.
class PowersOfBase {
public:
    explicit PowersOfBase(const DecimalValue& x) : negative_(x.negative), fraction_(x.fraction) {
        mpz_set(magnitude_.get(), x.magnitude.get());
        dropTrailingFractionZeros(magnitude_.get(), fraction_);
        bitsLessOne_ = mpz_sizeinbase(magnitude_.get(), 2) - 1;
    }

    // Beyond every text the length limit lets through, and beyond it with a sign.
    static constexpr std::size_t kFarTooLong = kMaxPowerResultLength + 2;

    // The length of the text of x^i without its sign, with the digits of x^i
    // in power. Exact from the limit on; below it, a length that may be one
    // too many. kFarTooLong, and power left alone, when a cheap lower bound
    // already reaches it, so that no power is worked out far beyond the limit.
    std::size_t unsignedLength(int i, mpz_ptr power) const {
        // m^i has at least i * (bits - 1) * log10(2) digits; 0.30102 < log10(2).
        const std::uint64_t digitsAtLeast = static_cast<std::uint64_t>(i) * bitsLessOne_ * 30102 / 100000;
        if (digitsAtLeast >= kFarTooLong) return kFarTooLong;
        mpz_pow_ui(power, magnitude_.get(), static_cast<unsigned long>(i));
        // The quick digit count is exact or one too many; the exact one costs a power of ten.
        const std::size_t atMost = powerTextLength(false, fractionOf(i), mpz_sizeinbase(power, 10));
        if (atMost < kMaxPowerResultLength) return atMost;
        return std::min(powerTextLength(false, fractionOf(i), decimalDigitCount(power)), kFarTooLong);
    }

    // The first step from 2 to e whose text is longer than the limit, or e + 1.
    int firstTooLongStep(int e) const {
        const int beyond = firstReaching(kMaxPowerResultLength + 1, e);
        if (!negative_) return beyond;
        // At exactly the limit the sign of an odd power makes the text too long.
        const int first = firstReaching(kMaxPowerResultLength, beyond - 1) | 1;
        return std::min(first, beyond);
    }

    std::u16string text(int i, mpz_srcptr power) const {
        return tidyDecimalText(power, fractionOf(i), negative_ && i % 2 == 1);
    }

private:
    std::size_t fractionOf(int i) const { return fraction_ * static_cast<std::size_t>(i); }

    // The first i from 2 to last whose length reaches length, or last + 1.
    int firstReaching(std::size_t length, int last) const {
        GmpInteger power;
        int low = 2, high = last + 1;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (unsignedLength(middle, power.get()) >= length) high = middle;
            else low = middle + 1;
        }
        return low;
    }

    bool negative_;
    std::size_t fraction_;
    std::uint64_t bitsLessOne_;
    GmpInteger magnitude_;
};

// x^e worked out at once by GMP. The steps are still reported one by one, up
// to the step whose text would be too long, so that the progress display and
// a stop see the same run as with the step loop.
std::u16string positivePower(const PowerRun& run, const DecimalValue& x) {
    const PowersOfBase base(x);
    const int e = run.exponent;
    GmpInteger power;
    const bool mayBeTooLong = base.unsignedLength(e, power.get()) >= kMaxPowerResultLength;
    const int tooLongAt = mayBeTooLong ? base.firstTooLongStep(e) : e + 1;
    for (int i = 2; i <= std::min(e, tooLongAt); ++i)
        if (run.stopBefore(i)) return std::u16string(kUserStopText);
    if (tooLongAt <= e) return std::u16string(kPowerTooLongText);
    return base.text(e, power.get());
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
    if (run.exponent > 0) return maxBlock == 1 ? positivePowerStepByStep(run, x) : positivePower(run, x);
    return negativePower(run, x, maxBlock);
}

}  // namespace lz
