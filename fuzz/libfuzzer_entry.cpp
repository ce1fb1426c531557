// libFuzzer's entry; the fuzz build compiles it once per check, naming the
// check in LZCALC_FUZZ_CHECK.
#include <cstddef>
#include <cstdint>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lz::fuzz::LZCALC_FUZZ_CHECK(data, size);
    return 0;
}
