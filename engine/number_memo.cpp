#include "engine/number_memo.h"

#include <array>
#include <string>

#include "engine/gmp_integer.h"

namespace lz {
namespace {

// A product or quotient of two long powers reads both operands after both are
// written, so a few entries are kept, the oldest replaced first.
constexpr std::size_t kEntries = 4;

struct Entry {
    std::u16string text;
    GmpInteger value;
};

struct Memo {
    std::array<Entry, kEntries> entries;
    std::size_t next = 0;
};

// Each thread keeps its own, so that the engine stays safe to call from
// several threads (the window evaluates on its own thread, with a nested
// event loop while a long power runs, and tests and tools may use others).
Memo& memo() {
    thread_local Memo memo;
    return memo;
}

}  // namespace

void rememberNumberText(std::u16string_view text, mpz_srcptr digitsValue) {
    if (text.size() < kMemoMinimumLength) return;
    Memo& m = memo();
    Entry& entry = m.entries[m.next];
    m.next = (m.next + 1) % kEntries;
    entry.text.assign(text);
    mpz_set(entry.value.get(), digitsValue);
}

bool recallNumberText(std::u16string_view text, mpz_ptr digitsValue) {
    if (text.size() < kMemoMinimumLength) return false;
    for (const Entry& entry : memo().entries) {
        if (entry.text == text) {
            mpz_set(digitsValue, entry.value.get());
            return true;
        }
    }
    return false;
}

}  // namespace lz
