#include "engine/char_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lz {

// Eight characters are compared at a time; the tails go one by one.
std::size_t scanForEither(const char16_t* data, std::size_t from, std::size_t end, char16_t a,
                          char16_t b) {
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wantB = _mm_set1_epi16(static_cast<short>(b));
    for (; from + 8 <= end; from += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi16(chunk, wantA), _mm_cmpeq_epi16(chunk, wantB));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(mask)) / 2;
    }
#endif
    while (from < end && data[from] != a && data[from] != b) ++from;
    return from;
}

std::size_t scanBackForRange(const char16_t* data, std::size_t begin, std::size_t end, char16_t lo,
                             char16_t hi) {
    std::size_t i = end;
#if defined(__SSE2__)
    // c is in range when (c - lo) does not exceed (hi - lo) as unsigned numbers,
    // i.e. when the saturating difference of the two is zero.
    const __m128i low = _mm_set1_epi16(static_cast<short>(lo));
    const __m128i width = _mm_set1_epi16(static_cast<short>(hi - lo));
    const __m128i zero = _mm_setzero_si128();
    for (; i >= begin + 8; i -= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 8));
        const __m128i over = _mm_subs_epu16(_mm_sub_epi16(chunk, low), width);
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(over, zero));
        if (mask != 0) return i - 8 + static_cast<std::size_t>(31 - __builtin_clz(mask)) / 2;
    }
#endif
    while (i > begin) {
        --i;
        if (data[i] >= lo && data[i] <= hi) return i;
    }
    return end;
}

}  // namespace lz
