// The number-string operations on operands of a few sizes, and long powers.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/numbers.h"
#include "engine/power.h"

namespace {

// The seed is fixed, so every run times the same operands. The first digit is 1 + (0..9 % 9),
// giving 1 to 9 and never a leading zero. The point goes in after half the digits, so 20 digits
// become 10 whole and 10 fraction digits in a 21-character string.
std::u16string randomNumber(std::size_t digits, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::u16string s;
    s += static_cast<char16_t>(u'1' + digit(random) % 9);
    for (std::size_t i = 1; i < digits; ++i) s += static_cast<char16_t>(u'0' + digit(random));
    s.insert(s.size() / 2, 1, u'.');  // half of the digits behind the point
    return s;
}

// One benchmark body serves each operation, chosen at compile time. Both operands have the
// requested digit count but different seeds (1 and 2), so they differ from each other and stay the
// same from run to run.
template <std::u16string (*Operation)(std::u16string_view, std::u16string_view)>
void numberOperation(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    const auto a = randomNumber(digits, 1);
    const auto b = randomNumber(digits, 2);
    // Only the operation is inside the timed loop; building the operands happens once per
    // benchmark.
    for (auto _ : state) benchmark::DoNotOptimize(Operation(a, b));
}

BENCHMARK(numberOperation<lz::addNumbers>)->Name("add")->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(numberOperation<lz::subtractNumbers>)->Name("subtract")->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(numberOperation<lz::multiplyNumbers>)->Name("multiply")->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(numberOperation<lz::divideNumbers>)->Name("divide")->Arg(20)->Arg(200)->Arg(2000);

// The base and exponent are passed as decimal strings, and lz::nullProgress() is given as the
// progress argument on every call.
void power(benchmark::State& state, const char16_t* x, const char16_t* n) {
    for (auto _ : state) benchmark::DoNotOptimize(lz::raisePower(x, n, lz::nullProgress()));
}

BENCHMARK_CAPTURE(power, 2^1000, u"2", u"1000");
// Negative exponents run the division path. 7^-50 is timed in the default unit, while the longer
// ones below switch to milliseconds.
BENCHMARK_CAPTURE(power, 7^-50, u"7", u"-50");
BENCHMARK_CAPTURE(power, 7^-140, u"7", u"-140")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(power, 2^30000, u"2", u"30000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(power, 10^29999, u"10", u"29999")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(power, 123456789^3000, u"123456789", u"3000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(power, 1.23456789^-120, u"1.23456789", u"-120")->Unit(benchmark::kMillisecond);
// Exact steps: short new digits each step, a long quotient after thousands of them.
BENCHMARK_CAPTURE(power, 2^-9999, u"2", u"-9999")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(power, 0.001^-9999, u"0.001", u"-9999")->Unit(benchmark::kMillisecond);

}  // namespace
