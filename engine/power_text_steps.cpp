/*
 * Works out a power by repeated text operations, each step first reported to progress: e - 1
 * multiplications by the base for a positive exponent, or |e| divisions of 1 by the base for a
 * negative one.
 */
#include "engine/number_text.h"
#include "engine/power_steps.h"

namespace lz {

std::u16string powerByTextSteps(const PowerRun& run, NumberOperation multiply, NumberOperation divide) {
    if (run.exponent > 0) {
        std::u16string r(run.base);
        for (int i = 2; i <= run.exponent; ++i) {
            if (run.stopBefore(i)) return std::u16string(kUserStopText);
            r = multiply(r, run.base);
            // The limit is on the whole text, with the sign and the point counted.
            if (r.size() > kMaxPowerResultLength) return std::u16string(kPowerTooLongText);
        }
        return r;
    }
    std::u16string r = u"1";
    for (int i = 1; i <= -run.exponent; ++i) {
        if (run.stopBefore(i)) return std::u16string(kUserStopText);
        r = divide(r, run.base);
        // A zero-valued base: every further division would give the same text.
        if (r == kZeroDivisorText) return r;
        if (r.size() > kMaxPowerResultLength) return std::u16string(kPowerTooLongText);
    }
    return r;
}

}  // namespace lz
