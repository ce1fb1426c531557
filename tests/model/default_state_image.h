#pragma once
// The size of the state file a first start writes: the default record's image.
// tests/model/state_file_test.cpp holds it to the figure of the file layout.
#include <cstdint>

#include "model/state_defaults.h"
#include "model/state_file.h"

namespace lz {

inline std::int64_t defaultStateImageSize() {
    return static_cast<std::int64_t>(encodeStateRecord(defaultStateRecord(28800, 18000)).bytes.size());
}

}  // namespace lz
