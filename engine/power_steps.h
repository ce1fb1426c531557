#pragma once
// The step loop of a power, after its limits and exponent have been checked.
#include <optional>
#include <string>
#include <string_view>

#include "engine/progress.h"

namespace lz {

inline constexpr std::size_t kMaxPowerResultLength = 30000;
inline constexpr std::u16string_view kPowerTooLongText = u"错误：结果数字超过3万位";
inline constexpr std::u16string_view kUserStopText = u"错误：用户终止";

struct PowerRun {
    std::u16string_view base;
    int exponent = 0;                    // not 0
    PowerProgress* progress = nullptr;   // set for a long run only

    // Reports the step about to run; true when the user has stopped the run.
    bool stopBefore(int step) const { return progress && progress->step(step); }
};

using NumberOperation = std::u16string (*)(std::u16string_view, std::u16string_view);

// Each step on texts with the given operations.
std::u16string powerByTextSteps(const PowerRun& run, NumberOperation multiply, NumberOperation divide);

// Characters of the tidy text of a number with the given digits, fraction
// digits among them, and sign.
inline std::size_t powerTextLength(bool negative, std::size_t fraction, std::size_t digits) {
    const std::size_t whole = digits > fraction ? digits - fraction : 1;
    return (negative ? 1 : 0) + whole + (fraction > 0 ? fraction + 1 : 0);
}

// The running value kept as a big integer between steps; nothing when the
// base is not a well-formed number. A positive power is worked out at once
// and its steps reported after; maxBlock limits the steps a divisor of one
// word may take together. maxBlock 1 takes every step on the whole number,
// one after the other: the plain loop the faster ways are held against.
inline constexpr int kMaxStepsTogether = 64;
std::optional<std::u16string> powerByIntegerSteps(const PowerRun& run, int maxBlock = kMaxStepsTogether);

struct DecimalValue;
// A negative power of a divisor of one word (not 0) whose fraction digits
// and 203 more fit a chunk.
std::u16string negativePowerOfOneWord(const PowerRun& run, const DecimalValue& x, int maxBlock);

}  // namespace lz
