/*
 * Appends the suffix to the chosen name unless the name already ends with it, compared in ASCII
 * upper case; the size check keeps the substring within the name.
 */
#include "model/file_suffix.h"

#include "engine/ascii_text.h"

namespace lz {

std::u16string withSuffix(std::u16string_view chosen, std::u16string_view suffix) {
    std::u16string target(chosen);
    const bool hasSuffix =
        chosen.size() >= suffix.size() && upperAscii(chosen.substr(chosen.size() - suffix.size())) == upperAscii(suffix);
    if (!hasSuffix) target += suffix;
    return target;
}

}  // namespace lz
