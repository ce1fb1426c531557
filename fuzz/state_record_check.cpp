/*
 * Decodes a fuzz input as a state record, even when it does not decode whole. It then checks that
 * the record writes back without cutting a text and within the size limit, reads back whole and
 * unchanged, and, when the input itself read whole, writes the same bytes a second time.
 */
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/checks.h"
#include "fuzz/fail.h"
#include "model/state_file.h"

namespace lz::fuzz {
namespace {

// Records equal field by field, floats compared by their bits (a NaN read
// from a file must come back as the same NaN).
bool sameRecord(StateRecord a, StateRecord b) {
    // The four window floats are compared bit for bit and then zeroed in these by-value copies, so
    // a NaN cannot make operator== fail on the rest.
    for (auto [x, y] : {std::pair{&a.windowLeft, &b.windowLeft}, std::pair{&a.windowTop, &b.windowTop},
                        std::pair{&a.windowHeight, &b.windowHeight},
                        std::pair{&a.windowWidth, &b.windowWidth}}) {
        if (std::bit_cast<std::uint32_t>(*x) != std::bit_cast<std::uint32_t>(*y)) return false;
        *x = *y = 0;
    }
    return a == b;
}

}  // namespace

void checkStateRecord(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    StateRecord record;
    const bool whole = decodeStateRecord(bytes, record);

    const StateImage image = encodeStateRecord(record);
    if (image.textCut) brokenPromise("a text read from a file was too long to write back");
    if (image.bytes.size() > maxStateImageSize()) brokenPromise("an image beyond the largest size");
    StateRecord again;
    if (!decodeStateRecord(image.bytes, again)) brokenPromise("a written record does not read whole");
    if (!sameRecord(record, again)) brokenPromise("a record does not read back as it was written");
    // Only an input that decoded whole must give a stable image.
    if (whole && encodeStateRecord(again).bytes != image.bytes) {
        brokenPromise("a record's image changes when written a second time");
    }
}

}  // namespace lz::fuzz
