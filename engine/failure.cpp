/*
 * Turns each failure kind into its fixed "错误：" text, and recognises an error result by the pair
 * "错误" appearing anywhere in it.
 */
#include "engine/failure.h"

#include "engine/char_scan.h"

namespace lz {

std::u16string failureText(FailureKind kind) {
    switch (kind) {
    case FailureKind::overflow: return u"错误：溢出";
    case FailureKind::invalidArgument: return u"错误：无效的过程调用或参数";
    case FailureKind::subscriptRange: return u"错误：下标越界";
    case FailureKind::typeMismatch: return u"错误：类型不匹配";
    case FailureKind::stackSpace: return u"错误：堆栈空间溢出";
    case FailureKind::outOfMemory: return u"错误：内存不足";
    }
    // Reached only for a value that is none of the six named kinds.
    return u"错误：未知错误";
}

bool isErrorText(std::u16string_view text) {
    const char16_t* data = text.data();
    for (std::size_t at = scanForEither(data, 0, text.size(), u'错', u'错'); at < text.size();
         at = scanForEither(data, at + 1, text.size(), u'错', u'错')) {
        // A "错" in the last unit has no following unit, so text ending in "错" alone is not an
        // error.
        if (at + 1 < text.size() && data[at + 1] == u'误') return true;
    }
    return false;
}

}  // namespace lz
