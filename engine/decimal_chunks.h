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

    // N = ceil(N * 10^scale / divisor); divisor is not 0, scale at most kMaxScale.
    void divideScaledUp(mp_limb_t divisor, std::size_t scale);
    // Drops trailing decimal zeros, at most limit of them; returns how many.
    std::size_t dropTrailingZeros(std::size_t limit);
    // Exact count of decimal digits (N is never 0).
    std::size_t digitCount() const;
    // Appends the decimal digits, without leading zeros.
    void appendDigits(std::u16string& text) const;

    static constexpr std::size_t kMaxScale = 400;

private:
    struct Chunk {
        std::size_t size = 0;   // limbs in use, 0 for the value 0
        std::size_t width = 0;  // decimal digits it stands for
    };
    mp_limb_t* limbs(std::size_t index) { return limbs_.data() + index * kStride; }
    const mp_limb_t* limbs(std::size_t index) const { return limbs_.data() + index * kStride; }
    void append(std::size_t width);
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
    std::size_t totalWidth_ = 0;   // of the chunks from first_ on
};

}  // namespace lz
