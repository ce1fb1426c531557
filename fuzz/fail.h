#pragma once
// Reports a broken promise and ends the process.
#include <cstdio>
#include <cstdlib>

namespace lz::fuzz {

[[noreturn]] inline void brokenPromise(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace lz::fuzz
