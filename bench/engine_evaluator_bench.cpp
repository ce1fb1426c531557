// evaluateExpression on everyday lines and on a long chain of sums.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/evaluator.h"
#include "engine/text.h"

namespace {

// Each iteration evaluates the same prebuilt line, and DoNotOptimize keeps the result so the call
// cannot be dropped. The label gives the line's length, so the generated inputs report their size
// next to their time.
void evaluate(benchmark::State& state, std::u16string line) {
    for (auto _ : state) benchmark::DoNotOptimize(lz::evaluateExpression(line));
    state.SetLabel(std::to_string(line.size()) + " characters");
}

// Builds the chain in narrow text and converts it once with fromUtf8. For last = 5000 there are
// 18,893 digits (9 + 180 + 2,700 + 16,004) and 4,999 plus signs, so the line is 23,892 characters.
std::u16string sumChain(int last) {
    std::string chain = "1";
    for (int i = 2; i <= last; ++i) chain += "+" + std::to_string(i);
    return lz::fromUtf8(chain);
}

// depth opening parentheses, then 1+1, then depth closing ones. Depth 250 gives 503 characters,
// all of them nested around one sum.
std::u16string nestedParentheses(int depth) {
    return std::u16string(static_cast<std::size_t>(depth), u'(') + u"1+1" +
           std::u16string(static_cast<std::size_t>(depth), u')');
}

}  // namespace

BENCHMARK_CAPTURE(evaluate, sum_and_product, std::u16string(u"1+2*3"));
BENCHMARK_CAPTURE(evaluate, chinese_words, std::u16string(u"三加五乘二"));
BENCHMARK_CAPTURE(evaluate, one_seventh, std::u16string(u"1/7"));
BENCHMARK_CAPTURE(evaluate, decimal_product, std::u16string(u"123.45*67.8"));
BENCHMARK_CAPTURE(evaluate, parentheses, std::u16string(u"(1+2)*3-4/5"));
BENCHMARK_CAPTURE(evaluate, power, std::u16string(u"2^100"));
BENCHMARK_CAPTURE(evaluate, square_root, std::u16string(u"SQR2"));
BENCHMARK_CAPTURE(evaluate, formula, std::u16string(u"Ssa(3,4)+Cyc2"));
BENCHMARK_CAPTURE(evaluate, sum_chain_5000, sumChain(5000));
BENCHMARK_CAPTURE(evaluate, nested_parentheses_250, nestedParentheses(250));
