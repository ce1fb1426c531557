#pragma once
// Failures inside the engine. They are thrown only between engine routines and
// caught by the evaluator, which turns them into a result text "错误：…".
#include <cstddef>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lz {

enum class FailureKind {
    overflow,          // a number or text beyond the 16-bit limits
    invalidArgument,   // outside the domain of a function
    subscriptRange,    // a position outside a text or list
    typeMismatch,      // a text that cannot be read as a number
    stackSpace,        // parentheses nested too deeply
    outOfMemory,
};

class EngineFailure : public std::exception {
public:
    explicit EngineFailure(FailureKind kind) : kind_(kind) {}
    FailureKind kind() const { return kind_; }
    const char* what() const noexcept override { return "lzcalc engine failure"; }

private:
    FailureKind kind_;
};

// "错误：" followed by the description of the kind; the same text everywhere.
std::u16string failureText(FailureKind kind);

// Whether a result is an error text: one that holds "错误".
bool isErrorText(std::u16string_view text);

[[noreturn]] inline void fail(FailureKind kind) { throw EngineFailure(kind); }

// compute(), or the text of the failure it raised: the engine's own, an
// allocation that failed, a string grown beyond its limit, a position
// outside a string.
template <typename Compute>
std::u16string resultOrFailureText(Compute&& compute) {
    try {
        return compute();
    } catch (const EngineFailure& failure) {
        return failureText(failure.kind());
    } catch (const std::bad_alloc&) {
        return failureText(FailureKind::outOfMemory);
    } catch (const std::length_error&) {
        return failureText(FailureKind::overflow);
    } catch (const std::out_of_range&) {
        return failureText(FailureKind::subscriptRange);
    }
}

// Texts and numbers of the engine are limited to 32,767 characters.
inline constexpr std::size_t kMaxTextLength = 32767;

inline void checkLength(std::size_t length) {
    if (length > kMaxTextLength) fail(FailureKind::overflow);
}

}  // namespace lz
