#pragma once
// The state file's image of a StateRecord: the fields in order, packed,
// little-endian, no header. A text is a 16-bit byte count and that many
// bytes in code page 936.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/state_record.h"

namespace lz {

inline constexpr char kStateFileName[] = "计算器.设";  // UTF-8
inline constexpr std::size_t kMaxTextBytes = 65535;

struct StateImage {
    std::string bytes;
    bool textCut = false;  // some text was longer than kMaxTextBytes and was cut
};

// A text longer than kMaxTextBytes is cut after its last whole character that fits.
StateImage encodeStateRecord(const StateRecord& record);

// Reads one record from the first byte; bytes after it are ignored. Returns
// false when the bytes end inside the record: the fields read whole up to
// that point are set, the others keep what `record` held.
bool decodeStateRecord(std::string_view bytes, StateRecord& record);

// The largest image a record can have; reading more of a file is pointless.
std::size_t maxStateImageSize();

}  // namespace lz
