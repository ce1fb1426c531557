// The 24-point solver: a full search with many answers, one with a single
// answer, and an argument of a megabyte of commas, which must not cost more
// than one scan.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/points24.h"

namespace {

void solveArguments(benchmark::State& state, std::u16string arguments) {
    for (auto _ : state) benchmark::DoNotOptimize(lz::solve24Points(arguments));
}

BENCHMARK_CAPTURE(solveArguments, mostAnswers, std::u16string(u"0,1,2,12"));
BENCHMARK_CAPTURE(solveArguments, oneAnswer, std::u16string(u"3,3,8,8"));
BENCHMARK_CAPTURE(solveArguments, megabyteOfCommas, u"1,2,3,4" + std::u16string(1 << 20, u','));

}  // namespace
