#pragma once
// The comma-separated fields of a function's argument text.
#include <string_view>
#include <vector>

namespace lz {

// The pieces between commas, empty ones included: n commas give n + 1
// fields. More than 32,767 fields overflow the field count (EngineFailure).
std::vector<std::u16string_view> argumentFields(std::u16string_view arguments);

}  // namespace lz
