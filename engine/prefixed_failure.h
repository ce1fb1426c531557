#pragma once
// Special functions report a failure as their own fixed prefix followed
// directly by a short description of its kind ("Wda 错误类型不匹配").
#include <string>
#include <string_view>

#include "engine/failure.h"

namespace lz {

// The description alone, without the "错误：" that failureText puts in front.
std::u16string failureDescription(FailureKind kind);

std::u16string prefixedFailure(std::u16string_view prefix, FailureKind kind);

// compute(), or the prefixed failure when it throws one.
template <typename Compute>
std::u16string withFailurePrefix(std::u16string_view prefix, Compute compute) {
    try {
        return compute();
    } catch (const EngineFailure& failure) {
        return prefixedFailure(prefix, failure.kind());
    }
}

}  // namespace lz
