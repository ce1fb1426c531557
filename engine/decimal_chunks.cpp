/*
 * Holds a non-negative decimal number as a row of chunks, each a GMP limb array for a value below
 * 10 to the power of its width, so the number's digits are the chunks written one after another,
 * each but the leading one padded with zeros to its width. first_ marks the leading chunk and
 * totalWidth_ sums the widths from there; chunks before first_ are dead and are erased once they
 * fill half the row. Division by one limb runs chunk by chunk as long division, helped by a
 * compile-time table of powers of ten. divideScaledUp and appendLowDigits grow the row at its low
 * end, dropTrailingZeros shrinks it there, and mergeTail then joins short tail chunks; digitCount
 * and appendDigits read the result.
 */
#include "engine/decimal_chunks.h"

#include <algorithm>
#include <array>

namespace lz {
namespace {

constexpr std::size_t kPowerCount = 421;  // 10^0 to 10^420, the widest chunk
// The largest power of ten that fits one 64-bit limb; dropTrailingZeros strips nineteen zeros per
// division with it.
constexpr mp_limb_t kTenToThe19 = 10'000'000'000'000'000'000UL;

// Limbs for 10^0 to 10^420 together; 10^w takes at most w / 19 + 1.
constexpr std::size_t kPowerLimbs = [] {
    // Since 10^19 fits one limb, 10^w fits in w / 19 + 1 limbs, which bounds the table.
    std::size_t total = 1;
    for (std::size_t w = 0; w < kPowerCount; ++w) total += w / 19 + 1;
    return total;
}();

// 10^0 to 10^420 as limb arrays, worked out by the compiler: the table is
// read-only data, so a short run touches only the pages of the powers it uses.
class PowersOfTen {
public:
    // Each power is the previous one times ten, carried through a 128-bit product; the top carry
    // limb is always written but counted in sizes_ only when it is non-zero. Example: 10^19 still
    // fits one limb, 10^20 takes two.
    constexpr PowersOfTen() {
        limbs_[0] = 1;
        sizes_[0] = 1;
        for (std::size_t w = 1; w < kPowerCount; ++w) {
            const std::size_t size = sizes_[w - 1];
            offsets_[w] = offsets_[w - 1] + size;
            unsigned __int128 carry = 0;
            for (std::size_t i = 0; i < size; ++i) {
                carry += static_cast<unsigned __int128>(limbs_[offsets_[w - 1] + i]) * 10;
                limbs_[offsets_[w] + i] = static_cast<mp_limb_t>(carry);
                carry >>= 64;
            }
            limbs_[offsets_[w] + size] = static_cast<mp_limb_t>(carry);
            sizes_[w] = carry != 0 ? size + 1 : size;
        }
    }
    const mp_limb_t* limbs(std::size_t w) const { return limbs_.data() + offsets_[w]; }
    std::size_t size(std::size_t w) const { return sizes_[w]; }

private:
    std::array<mp_limb_t, kPowerLimbs> limbs_{};
    std::array<std::size_t, kPowerCount> offsets_{};
    std::array<std::size_t, kPowerCount> sizes_{};
};

constexpr PowersOfTen kPowersOfTen;

const PowersOfTen& powersOfTen() { return kPowersOfTen; }

// The normalized GMP size; a zero value gives 0, which is how an empty chunk is stored.
std::size_t withoutHighZeros(const mp_limb_t* limbs, std::size_t size) {
    while (size > 0 && limbs[size - 1] == 0) --size;
    return size;
}

}  // namespace

DecimalChunks::DecimalChunks() {
    // A quotient at the length limit needs about 150 chunks: two neighbours
    // always hold more than kMaxWidth digits together.
    chunks_.reserve(160);
    limbs_.reserve(160 * kStride);
    // The row starts as the number 1, in one chunk of width 1.
    append(1);
    limbs(0)[0] = 1;
    chunks_[0].size = 1;
}

void DecimalChunks::append(std::size_t width) {
    // The chunk's new limbs come from resize and are zero; a size of 0 means the value 0.
    chunks_.push_back(Chunk{0, width});
    limbs_.resize(chunks_.size() * kStride);
    totalWidth_ += width;
}

// A row that keeps zero chunks at its top, so that each of its chunks keeps its place when
// appended below another row.
DecimalChunks::DecimalChunks(LowDigitsTag) : keepsLeadingZeros_(true) {}

DecimalChunks DecimalChunks::lowDigits() { return DecimalChunks(LowDigitsTag{}); }

bool DecimalChunks::isZero() const {
    return std::all_of(chunks_.begin() + static_cast<std::ptrdiff_t>(first_), chunks_.end(),
                       [](const Chunk& chunk) { return chunk.size == 0; });
}

// Long division: the remainder enters each chunk as remainder·10^width + chunk, and because it is
// below the divisor the quotient chunk stays below 10^width and keeps the chunk's width. Example:
// chunks 12|34 of width 2 over 7: 12 / 7 = 1 rest 5, then 534 / 7 = 76 rest 2, giving 01|76 and
// returning 2.
mp_limb_t DecimalChunks::divideChunks(DecimalChunks& target, mp_limb_t divisor, mp_limb_t remainder) const {
    const PowersOfTen& powers = powersOfTen();
    std::array<mp_limb_t, kStride> current;
    for (std::size_t i = first_; i < chunks_.size(); ++i) {
        const Chunk& chunk = chunks_[i];
        const mp_limb_t* value = limbs(i);
        std::size_t size = chunk.size;
        if (remainder != 0) {
            // remainder * 10^width + chunk, below divisor * 10^width
            const auto powerSize = static_cast<mp_size_t>(powers.size(chunk.width));
            // mpn_mul_1 returns the carry limb, stored on top so that current holds powerSize + 1
            // limbs.
            current[powerSize] = mpn_mul_1(current.data(), powers.limbs(chunk.width), powerSize, remainder);
            if (size > 0) mpn_add(current.data(), current.data(), powerSize + 1, value, static_cast<mp_size_t>(size));
            size = withoutHighZeros(current.data(), static_cast<std::size_t>(powerSize) + 1);
            value = current.data();
        }
        // In place when target is this row: GMP allows identical areas.
        mp_limb_t* quotient = target.limbs(i);
        remainder = size == 0 ? 0 : mpn_divrem_1(quotient, 0, value, static_cast<mp_size_t>(size), divisor);
        target.chunks_[i] = Chunk{withoutHighZeros(quotient, size), chunk.width};
    }
    return remainder;
}

// Replaces the row by (lead·10^totalWidth + row)·10^scale / divisor, rounded up, the scale new
// digits forming one appended chunk; lead must be below the divisor for the first quotient chunk
// to fit. Example: row 1, lead 0, divisor 3, scale 2: quotient 0 rest 1, new chunk ceil(100 / 3) =
// 34, and with the zero chunk dropped the row is 34.
void DecimalChunks::divideScaledUp(mp_limb_t divisor, std::size_t scale, mp_limb_t lead) {
    const PowersOfTen& powers = powersOfTen();
    const mp_limb_t remainder = divideChunks(*this, divisor, lead);
    // The digits beyond the old ones: ceil(remainder * 10^scale / divisor),
    // below 10^scale because the remainder is below the divisor.
    append(scale);
    Chunk& last = chunks_.back();
    mp_limb_t* value = limbs(chunks_.size() - 1);
    if (remainder != 0) {
        const std::size_t powerSize = powers.size(scale);
        value[powerSize] = mpn_mul_1(value, powers.limbs(scale), static_cast<mp_size_t>(powerSize), remainder);
        const std::size_t size = withoutHighZeros(value, powerSize + 1);
        const mp_limb_t rest = mpn_divrem_1(value, 0, value, static_cast<mp_size_t>(size), divisor);
        // Any rest rounds the new digits up.
        if (rest != 0) mpn_add_1(value, value, static_cast<mp_size_t>(size), 1);
        last.size = withoutHighZeros(value, size);
    }
    dropLeadingZeroChunks();
}

mp_limb_t DecimalChunks::divideInto(DecimalChunks& quotient, mp_limb_t divisor) const {
    // The quotient takes this row's chunk layout and flags, and limb room for every chunk that
    // divideChunks writes.
    quotient.chunks_.resize(chunks_.size());
    quotient.limbs_.resize(limbs_.size());
    quotient.first_ = first_;
    quotient.totalWidth_ = totalWidth_;
    quotient.keepsLeadingZeros_ = keepsLeadingZeros_;
    const mp_limb_t remainder = divideChunks(quotient, divisor, 0);
    quotient.dropLeadingZeroChunks();
    return remainder;
}

// Each chunk of low from its first_ is copied with its width, so low's zero chunks stay as zeros
// in their places.
void DecimalChunks::appendLowDigits(const DecimalChunks& low) {
    for (std::size_t i = low.first_; i < low.chunks_.size(); ++i) {
        append(low.chunks_[i].width);
        chunks_.back().size = low.chunks_[i].size;
        std::copy_n(low.limbs(i), low.chunks_[i].size, limbs(chunks_.size() - 1));
    }
    dropLeadingZeroChunks();
    mergeTail();
}

void DecimalChunks::dropLeadingZeroChunks() {
    if (keepsLeadingZeros_) return;
    // At least one chunk stays, so a zero number keeps one empty chunk.
    while (first_ + 1 < chunks_.size() && chunks_[first_].size == 0) {
        totalWidth_ -= chunks_[first_].width;
        ++first_;
    }
    // Skipped chunks are let go once they fill half the row.
    if (first_ > 0 && 2 * first_ >= chunks_.size()) {
        chunks_.erase(chunks_.begin(), chunks_.begin() + static_cast<std::ptrdiff_t>(first_));
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(first_ * kStride));
        first_ = 0;
    }
}

// Removes up to limit zeros from the low end, dividing the value by 10 to the returned count.
// Example: last chunk 1200 of width 6, limit 5: 1200 to 120 to 12 leaves value 12 of width 4 and
// returns 2.
std::size_t DecimalChunks::dropTrailingZeros(std::size_t limit) {
    std::size_t dropped = 0;
    while (dropped < limit && chunks_.size() > first_) {
        Chunk& last = chunks_.back();
        mp_limb_t* value = limbs(chunks_.size() - 1);
        const std::size_t room = limit - dropped;
        if (last.size == 0) {  // a zero chunk is never the leading one
            // A zero chunk wider than what is left of limit is only narrowed.
            if (last.width > room) {
                last.width -= room;
                totalWidth_ -= room;
                dropped = limit;
                break;
            }
            dropped += last.width;
            totalWidth_ -= last.width;
            chunks_.pop_back();
            limbs_.resize(chunks_.size() * kStride);
            continue;
        }
        // A non-zero chunk has fewer trailing zeros than its width.
        // Nineteen zeros at a time while they last, then one by one.
        std::size_t zeros = 0;
        std::size_t size = last.size;
        std::array<mp_limb_t, kStride> quotient;
        for (std::size_t step : {19, 1}) {
            const mp_limb_t power = step == 19 ? kTenToThe19 : 10;
            // An odd value cannot end in zero, which spares a division; the quotient is copied
            // back only when the rest is zero.
            while (room - zeros >= step && (value[0] & 1) == 0 &&
                   mpn_divrem_1(quotient.data(), 0, value, static_cast<mp_size_t>(size), power) == 0) {
                std::copy_n(quotient.data(), size, value);
                size = withoutHighZeros(value, size);
                zeros += step;
            }
        }
        last.size = size;
        last.width -= zeros;
        totalWidth_ -= zeros;
        dropped += zeros;
        break;
    }
    mergeTail();
    return dropped;
}

// Joins the last two chunks while they fit one, so that short chunks left by
// exact steps do not pile up into a long row of tiny divisions.
void DecimalChunks::mergeTail() {
    const PowersOfTen& powers = powersOfTen();
    // Stops at the first pair too wide for one chunk, so only the tail gets joined.
    while (chunks_.size() - first_ >= 2) {
        const Chunk& low = chunks_.back();
        Chunk& high = chunks_[chunks_.size() - 2];
        if (high.width + low.width > kMaxWidth) return;
        std::array<mp_limb_t, 2 * kStride> joined{};
        std::size_t size = 0;
        if (high.size > 0) {
            const std::size_t powerSize = powers.size(low.width);
            const mp_limb_t* highLimbs = limbs(chunks_.size() - 2);
            // mpn_mul needs its first operand at least as long as the second, hence the two
            // orders.
            if (high.size >= powerSize) {
                mpn_mul(joined.data(), highLimbs, static_cast<mp_size_t>(high.size), powers.limbs(low.width),
                        static_cast<mp_size_t>(powerSize));
            } else {
                mpn_mul(joined.data(), powers.limbs(low.width), static_cast<mp_size_t>(powerSize), highLimbs,
                        static_cast<mp_size_t>(high.size));
            }
            // joined now holds high·10^low.width, to which low is added below.
            size = high.size + powerSize;
        }
        const std::size_t lowSize = low.size;
        const mp_limb_t* lowLimbs = limbs(chunks_.size() - 1);
        if (lowSize > 0) {
            if (size < lowSize) size = lowSize;  // joined is zero above what was written
            mpn_add(joined.data(), joined.data(), static_cast<mp_size_t>(size), lowLimbs,
                    static_cast<mp_size_t>(lowSize));
        }
        size = withoutHighZeros(joined.data(), size);
        std::copy_n(joined.data(), size, limbs(chunks_.size() - 2));
        high.size = size;
        high.width += low.width;
        chunks_.pop_back();
        limbs_.resize(chunks_.size() * kStride);
    }
}

// A leading chunk of value 0 counts as one digit. Example: top 345 of width 5, searched over 1 to
// 5: 3 gives below, 2 does not, so 3; with one more chunk of width 4 the count is 7.
std::size_t DecimalChunks::digitCount() const {
    const Chunk& top = chunks_[first_];
    const PowersOfTen& powers = powersOfTen();
    // The smallest w with top < 10^w; the top chunk is below 10^width.
    std::size_t low = 1;
    std::size_t high = top.width;
    const mp_limb_t* value = limbs(first_);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const std::size_t powerSize = powers.size(middle);
        const bool below = top.size < powerSize ||
                           (top.size == powerSize &&
                            mpn_cmp(value, powers.limbs(middle), static_cast<mp_size_t>(powerSize)) < 0);
        if (below) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low + (totalWidth_ - top.width);
}

void DecimalChunks::appendDigits(std::u16string& text) const {
    std::array<mp_limb_t, kStride> scratch{};  // mpn_get_str overwrites its input
    std::array<unsigned char, kStride * 20> written{};  // 64 bits are under 20 digits
    for (std::size_t i = first_; i < chunks_.size(); ++i) {
        const Chunk& chunk = chunks_[i];
        std::size_t count = 0;
        std::size_t lead = 0;  // mpn_get_str may write leading zeros
        if (chunk.size > 0) {
            std::copy_n(limbs(i), chunk.size, scratch.data());
            // mpn_get_str writes digit values 0 to 9, not characters, hence the transform that
            // adds '0'.
            count = mpn_get_str(written.data(), 10, scratch.data(), static_cast<mp_size_t>(chunk.size));
            while (lead < count && written[lead] == 0) ++lead;
        }
        // Every chunk after the leading one is padded with zeros up to its width; the leading one
        // gets no zeros in front.
        if (i > first_) text.append(chunk.width - (count - lead), u'0');
        const std::size_t end = text.size();
        text.resize(end + count - lead);
        std::transform(written.begin() + lead, written.begin() + count, text.begin() + end,
                       [](unsigned char digit) { return static_cast<char16_t>(u'0' + digit); });
    }
}

}  // namespace lz
