#include "engine/power_steps.h"

namespace lz {

std::optional<std::u16string> powerByIntegerSteps(const PowerRun&) { return std::nullopt; }

}  // namespace lz
