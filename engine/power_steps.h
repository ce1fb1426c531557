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
    bool stopBefore(int step) const { return progress && progress->过程(step); }
};

using NumberOperation = std::u16string (*)(std::u16string_view, std::u16string_view);

// Each step on texts with the given operations.
std::u16string powerByTextSteps(const PowerRun& run, NumberOperation multiply, NumberOperation divide);

// The running value kept as a big integer between steps; nothing when the
// base is not a well-formed number.
std::optional<std::u16string> powerByIntegerSteps(const PowerRun& run);

}  // namespace lz
