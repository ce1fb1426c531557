/*
 * Builds a function's failure text from the caller's prefix and then the kind's failure text, with
 * its leading "错误：" dropped when present.
 */
#include "engine/prefixed_failure.h"

namespace lz {

std::u16string failureDescription(FailureKind kind) {
    constexpr std::u16string_view marker = u"错误：";
    std::u16string text = failureText(kind);
    if (text.starts_with(marker)) text.erase(0, marker.size());
    return text;
}

std::u16string prefixedFailure(std::u16string_view prefix, FailureKind kind) {
    std::u16string text(prefix);
    text += failureDescription(kind);
    return text;
}

}  // namespace lz
