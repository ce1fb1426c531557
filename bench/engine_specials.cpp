// The special functions on their largest inputs: base conversions of long
// numbers, the common divisor of two large primes, the average of the most
// fields an argument can hold.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/average.h"
#include "engine/bases.h"
#include "engine/bases_by_digits.h"
#include "engine/statistics.h"

namespace {

// A one followed by exponent zeros, so tenToThe(5000) has 5,001 digits.
std::u16string tenToThe(int exponent) { return u"1" + std::u16string(static_cast<std::size_t>(exponent), u'0'); }

// count copies of field joined by commas, with none at either end: three copies of "1" give
// "1,1,1". 32,767 copies of "123.456" make 229,369 field characters plus 32,766 commas, 262,135 in
// all.
std::u16string fields(std::u16string_view field, int count) {
    std::u16string text(field);
    for (int i = 1; i < count; ++i) (text += u',') += field;
    return text;
}

// The same number is converted by decimalToBase here and by decimalToBaseByDigits next, so the two
// routines can be compared on equal input.
void HexOfTenToThe5000(benchmark::State& state) {
    const std::u16string number = tenToThe(5000);
    for (auto _ : state) benchmark::DoNotOptimize(lz::decimalToBase(number, 16));
}
BENCHMARK(HexOfTenToThe5000)->Unit(benchmark::kMillisecond);

void HexOfTenToThe5000DigitByDigit(benchmark::State& state) {
    const std::u16string number = tenToThe(5000);
    for (auto _ : state) benchmark::DoNotOptimize(lz::decimalToBaseByDigits(number, 16));
}
BENCHMARK(HexOfTenToThe5000DigitByDigit)->Unit(benchmark::kMillisecond);

// A whole number of 32,767 nines is converted to base 2, the longest digit string of all these
// cases.
void BytOfLongestNumber(benchmark::State& state) {
    const std::u16string number(32767, u'9');
    for (auto _ : state) benchmark::DoNotOptimize(lz::decimalToBase(number, 2));
}
BENCHMARK(BytOfLongestNumber)->Unit(benchmark::kMillisecond);

// 27,213 F digits are read as base 16 and converted to decimal.
void HefOfLongestNumeral(benchmark::State& state) {
    const std::u16string numeral(27213, u'F');
    for (auto _ : state) benchmark::DoNotOptimize(lz::baseToDecimal(numeral, 16));
}
BENCHMARK(HefOfLongestNumeral)->Unit(benchmark::kMillisecond);

// A long numeral with a bad character at its end: the base message, found
// before any place value is formed.
void HefOfLongNumeralEndingInAPoint(benchmark::State& state) {
    // 27,200 zeros after the one, then the point, 27,202 characters in all.
    const std::u16string numeral = tenToThe(27200) + u".";
    for (auto _ : state) benchmark::DoNotOptimize(lz::baseToDecimal(numeral, 16));
}
BENCHMARK(HefOfLongNumeralEndingInAPoint)->Unit(benchmark::kMillisecond);

// The digit-by-digit reading is timed on only 200 F digits, far fewer than the numeral above.
void HefOf200DigitsDigitByDigit(benchmark::State& state) {
    const std::u16string numeral(200, u'F');
    for (auto _ : state) benchmark::DoNotOptimize(lz::baseToDecimalByDigits(numeral, 16));
}
BENCHMARK(HefOf200DigitsDigitByDigit)->Unit(benchmark::kMillisecond);

// Both arguments are fixed literals parsed on every iteration.
void MxsOfTwoLargePrimes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lz::commonDivisorOfNumbers(u"999999937,999999929"));
}
BENCHMARK(MxsOfTwoLargePrimes);

// Each of the 32,767 fields is the same 7-character number.
void PjsOfMostFields(benchmark::State& state) {
    const std::u16string arguments = fields(u"123.456", 32767);
    for (auto _ : state) benchmark::DoNotOptimize(lz::averageOfNumbers(arguments));
}
BENCHMARK(PjsOfMostFields)->Unit(benchmark::kMillisecond);

// Same arguments as above, through averageByDigitStrings.
void PjsOfMostFieldsDigitByDigit(benchmark::State& state) {
    const std::u16string arguments = fields(u"123.456", 32767);
    for (auto _ : state) benchmark::DoNotOptimize(lz::averageByDigitStrings(arguments));
}
BENCHMARK(PjsOfMostFieldsDigitByDigit)->Unit(benchmark::kMillisecond);

// A long fraction makes every field-by-field sum as long as that fraction.
void PjsOfLongFractionAndManyFields(benchmark::State& state) {
    // The first field is 0. followed by 16,000 threes. After it come 16,000 fields of 1, for
    // 16,001 fields in all.
    const std::u16string arguments = u"0." + std::u16string(16000, u'3') + u"," + fields(u"1", 16000);
    for (auto _ : state) benchmark::DoNotOptimize(lz::averageOfNumbers(arguments));
}
BENCHMARK(PjsOfLongFractionAndManyFields)->Unit(benchmark::kMillisecond);

// 40,000 short fields, more than the 32,767 used above.
void PjsOf40000Fields(benchmark::State& state) {
    const std::u16string arguments = fields(u"1", 40000);
    for (auto _ : state) benchmark::DoNotOptimize(lz::averageOfNumbers(arguments));
}
BENCHMARK(PjsOf40000Fields)->Unit(benchmark::kMillisecond);

}  // namespace
