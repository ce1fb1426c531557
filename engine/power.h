#pragma once
// x^n for the "^" operator: repeated multiplication for a positive exponent,
// repeated division starting from 1 for a negative one.
#include <string>
#include <string_view>

#include "engine/progress.h"

namespace lz {

// A number string or an error text ("错误：被乘方数太大", "错误：次方数太大",
// "错误：结果数字超过3万位", "错误：用户终止", "错误：除数不能为零"). Long runs
// report each step to progress, which can stop them; progress.close() is
// called before every return. An exponent outside -32768..32767 throws
// EngineFailure(overflow).
std::u16string raisePower(std::u16string_view x, std::u16string_view n, PowerProgress& progress);

namespace literal {
// The same, every step done on texts by the digit-by-digit operations.
std::u16string raisePower(std::u16string_view x, std::u16string_view n, PowerProgress& progress);
}  // namespace literal

}  // namespace lz
