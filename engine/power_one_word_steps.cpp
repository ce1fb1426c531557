// A negative power of a divisor d of one word: |e| long divisions, each
// N <- ceil(N * 10^s / d) with its trailing fraction zeros dropped, the
// quotient kept in decimal chunks.
//
// Each step would pass over the whole quotient, which grows by about 200
// digits a step, so runs of steps are taken together. Write N = A * 10^S + T
// with T the low S digits, S = 0 at the start of a run. As long as A is
// floor(N0 / d^k) after k steps, a step changes T alone:
//   T <- ceil((a * 10^S + T) * 10^s / d),  a = floor(N0 / d^k) mod d,
// and the digits a come from N0 mod d^m. So a run of m steps is one pass
// over the row, dividing it by d^m, plus m short steps on T.
#include <algorithm>
#include <limits>

#include "engine/decimal_chunks.h"
#include "engine/decimal_value.h"
#include "engine/number_text.h"
#include "engine/power_steps.h"

namespace lz {
namespace {

struct StepState {
    std::size_t fraction = 0;
    bool negative = false;
};

// How many steps the powers of d allow in one word, at most limit.
int stepsPerWord(mp_limb_t d, int limit) {
    int steps = 0;
    for (mp_limb_t power = 1; steps < limit && power <= std::numeric_limits<mp_limb_t>::max() / d; power *= d) {
        ++steps;
    }
    return steps;
}

mp_limb_t powerOf(mp_limb_t d, int exponent) {
    mp_limb_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= d;
    return power;
}

// The run length that balances the pass over the row against the short
// steps on T, whose length grows with the run.
int balancedRun(std::size_t rowDigits) {
    int steps = 1;
    while (static_cast<std::size_t>(steps + 1) * static_cast<std::size_t>(steps + 1) * 100 <= rowDigits) ++steps;
    return steps;
}

class OneWordPower {
public:
    OneWordPower(const PowerRun& run, const DecimalValue& x)
        : run_(run), x_(x), d_(mpz_getlimbn(x.magnitude.get(), 0)), primeToTen_(d_ % 2 != 0 && d_ % 5 != 0) {}

    std::u16string result(int maxBlock) {
        const int steps = -run_.exponent;
        const int wordSteps = stepsPerWord(d_, std::max(maxBlock, 1));
        for (int i = 1; i <= steps;) {
            const int runLength = nearLimit_ ? 1 : std::min({wordSteps, steps - i + 1, balancedRun(magnitude_.width())});
            int done = runLength >= 2 ? runOfSteps(i, runLength) : 0;
            if (done < 0) return std::u16string(kUserStopText);
            if (done == 0) {
                if (run_.stopBefore(i)) return std::u16string(kUserStopText);
                if (!singleStep()) return std::u16string(kPowerTooLongText);
                done = 1;
            }
            i += done;
        }
        std::u16string digits;
        digits.reserve(std::max(magnitude_.digitCount(), state_.fraction) + 3);  // room for the sign and "0."
        magnitude_.appendDigits(digits);
        return tidyDecimalText(std::move(digits), state_.fraction, state_.negative);
    }

private:
    // One step on the whole row; false when the text grows too long.
    bool singleStep() {
        const auto [shift, scaledFraction] = divisorMadeWhole(state_.fraction, x_);
        magnitude_.divideScaledUp(d_, shift + kExtraQuotientDigits);
        state_.fraction = scaledFraction + kExtraQuotientDigits;
        state_.fraction -= magnitude_.dropTrailingZeros(state_.fraction);
        state_.negative = state_.negative != x_.negative;
        return powerTextLength(state_.negative, state_.fraction, magnitude_.digitCount()) <= kMaxPowerResultLength;
    }

    // Up to length steps from step first on; returns the steps done (0 when
    // the first must run on the whole row), -1 when the user stopped.
    int runOfSteps(int first, int length) {
        const mp_limb_t low = magnitude_.divideInto(quotient_, powerOf(d_, length));
        // N0 has no trailing zeros when its fraction is left (they were
        // dropped) or when it is the starting 1.
        const bool noTrailingZeros = state_.fraction > 0 || first == 1;
        const std::size_t highDigits = magnitude_.digitCount();  // A never has more
        DecimalChunks tail = DecimalChunks::lowDigits();
        StepState next = state_;
        mp_limb_t digitsOfA = low;
        int done = 0;
        for (; done < length; ++done) {
            const mp_limb_t a = digitsOfA % d_;
            const auto [shift, scaledFraction] = divisorMadeWhole(next.fraction, x_);
            const std::size_t scale = shift + kExtraQuotientDigits;
            const std::size_t fraction = scaledFraction + kExtraQuotientDigits;
            const bool negative = next.negative != x_.negative;
            const std::size_t width = tail.width() + scale;
            // Close to the length limit every step is checked exactly, on the whole row.
            if (powerTextLength(negative, fraction, highDigits + width) > kMaxPowerResultLength) {
                nearLimit_ = true;
                break;
            }
            // A zero T leaves the trailing zeros beyond S to A. Dividing N0
            // by a power of a d prime to 10 keeps its count, which is 0; for
            // other divisors the row must show them.
            const bool zeroTail = a == 0 && tail.isZero();
            if (zeroTail && fraction > width && !(primeToTen_ && noTrailingZeros)) break;
            if (run_.stopBefore(first + done)) return -1;
            tail.divideScaledUp(d_, scale, a);
            digitsOfA /= d_;
            next.fraction = fraction - tail.dropTrailingZeros(fraction);
            next.negative = negative;
        }
        if (done == 0) return 0;
        if (done < length) magnitude_.divideInto(quotient_, powerOf(d_, done));
        std::swap(magnitude_, quotient_);
        magnitude_.appendLowDigits(tail);
        state_ = next;
        return done;
    }

    const PowerRun& run_;
    const DecimalValue& x_;
    const mp_limb_t d_;
    const bool primeToTen_;
    DecimalChunks magnitude_;  // never 0: each step rounds a positive quotient up
    DecimalChunks quotient_;   // the row divided by d^m, before T is appended
    StepState state_;
    bool nearLimit_ = false;
};

}  // namespace

std::u16string negativePowerOfOneWord(const PowerRun& run, const DecimalValue& x, int maxBlock) {
    return OneWordPower(run, x).result(maxBlock);
}

}  // namespace lz
