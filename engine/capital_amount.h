#pragma once
// Money and bill dates in capital numerals (大写), as bills and settlement
// vouchers ask for them: RMB1680.32 gives 壹仟陆佰捌拾元零叁角贰分.
#include <string>
#include <string_view>

namespace lz {

// The capital numeral 零 to 玖 of a digit 0 to 9.
char16_t capitalDigit(int digit);

// The amount in the argument text, rounded half up to 分, in capital
// numerals: "Rmb 参数错误" when it is no single number, "Rmb 错误溢出" when
// it reaches 10^16 yuan.
std::u16string amountInCapitals(std::u16string_view arguments);  // RMB

}  // namespace lz
