#pragma once
// A long decimal integer kept as a row of short decimal chunks, each with its
// width in digits: N = ((c0 * 10^w1 + c1) * 10^w2 + c2) ... Dividing it by a
// one-word divisor is a long division chunk by chunk that appends a new
// chunk, so a long run of divisions never multiplies or converts the whole
// number.
#include <gmp.h>

#include <cstddef>
#include <string>
#include <vector>

namespace lz {

class DecimalChunks {
public:
    // The value 1.
    DecimalChunks();
    // A row of no digits, value 0, that keeps its leading zeros: the low
    // digits of a number whose high part is held elsewhere.
    static DecimalChunks lowDigits();

    // N = ceil((lead * 10^W + N) * 10^scale / divisor), W being the digits
    // the row stands for; divisor is not 0, lead below it, scale at most kMaxScale.
    void divideScaledUp(mp_limb_t divisor, std::size_t scale, mp_limb_t lead = 0);
    // quotient = floor(N / divisor) in chunks of the same widths; returns N mod divisor.
    mp_limb_t divideInto(DecimalChunks& quotient, mp_limb_t divisor) const;
    // N = N * 10^W + low, W being the digits low stands for.
    void appendLowDigits(const DecimalChunks& low);
    // Drops trailing decimal zeros, at most limit of them; returns how many.
    // A zero row of low digits loses its digits, up to the limit.
    std::size_t dropTrailingZeros(std::size_t limit);
    // Exact count of decimal digits (N is never 0).
    std::size_t digitCount() const;
    // Digits the row stands for, leading zeros of the top chunk included.
    std::size_t width() const { return totalWidth_; }
    bool isZero() const;
    // Appends the decimal digits, without leading zeros.
    void appendDigits(std::u16string& text) const;

    static constexpr std::size_t kMaxScale = 400;

private:
    struct LowDigitsTag {};
    explicit DecimalChunks(LowDigitsTag);

    struct Chunk {
        std::size_t size = 0;   // limbs in use, 0 for the value 0
        std::size_t width = 0;  // decimal digits it stands for
    };
    mp_limb_t* limbs(std::size_t index) { return limbs_.data() + index * kStride; }
    const mp_limb_t* limbs(std::size_t index) const { return limbs_.data() + index * kStride; }
    void append(std::size_t width);
    // Long division of the row by divisor with lead in front; the quotient
    // goes to the same chunks of target, which may be this row.
    mp_limb_t divideChunks(DecimalChunks& target, mp_limb_t divisor, mp_limb_t lead) const;
    void dropLeadingZeroChunks();
    void mergeTail();

    // A chunk stands for at most kMaxWidth digits; one limb more holds a
    // remainder placed in front of it during the long division.
    static constexpr std::size_t kMaxWidth = 420;  // 10^420 < 2^1396: 22 limbs
    static constexpr std::size_t kStride = 24;
    static_assert(kMaxScale <= kMaxWidth);

    std::vector<mp_limb_t> limbs_;
    std::vector<Chunk> chunks_;
    std::size_t first_ = 0;        // leading chunks that became 0 are skipped
    bool keepsLeadingZeros_ = false;  // a row of low digits skips none
    std::size_t totalWidth_ = 0;   // of the chunks from first_ on
};

}  // namespace lz
