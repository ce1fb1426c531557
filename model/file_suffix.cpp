#include "model/file_suffix.h"

namespace lz {

std::u16string withSuffix(std::u16string_view chosen, std::u16string_view suffix) {
    std::u16string target(chosen);
    if (!chosen.ends_with(suffix)) target += suffix;
    return target;
}

}  // namespace lz
