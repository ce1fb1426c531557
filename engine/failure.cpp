#include "engine/failure.h"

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
    return u"错误：未知错误";
}

}  // namespace lz
