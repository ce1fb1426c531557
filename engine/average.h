#pragma once
// Pjs as its definition reads: the fields summed one by one with addNumbers,
// then divided by their count. averageOfNumbers (statistics.h) gives the same
// texts, summing well-formed fields with GMP; tests hold the two side by side.
#include <string>
#include <string_view>

namespace lz {

std::u16string averageByDigitStrings(std::u16string_view arguments);

}  // namespace lz
