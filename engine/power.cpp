#include "engine/power.h"

#include "engine/failure.h"
#include "engine/number_reading.h"
#include "engine/numbers.h"
#include "engine/numbers_literal.h"
#include "engine/power_steps.h"

namespace lz {
namespace {

constexpr std::size_t kMaxBaseLength = 100;
constexpr std::size_t kMaxExponentLength = 5;

// Closes the progress display however the power ends.
class CloseOnExit {
public:
    explicit CloseOnExit(PowerProgress& progress) : progress_(progress) {}
    ~CloseOnExit() { progress_.close(); }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    PowerProgress& progress_;
};

// The exponent read as a number up to the first character that cannot
// continue one, rounded to the nearest integer with halves to the even one.
int readExponent(std::u16string_view n) {
    const auto value = roundedWholeNumber(leadingNumberText(n));  // at most 5 characters: always read
    if (!value || *value < -32768 || *value > 32767) fail(FailureKind::overflow);
    return static_cast<int>(*value);
}

bool isLongRun(std::u16string_view x, int e) {
    const int steps = e < 0 ? -e : e;
    return steps > 20 || (x.size() > 5 && steps > 5);
}

std::u16string raise(std::u16string_view x, std::u16string_view n, PowerProgress& progress, bool literalSteps) {
    CloseOnExit closer(progress);
    if (x.empty() || x == u"0") return u"0";
    if (n.empty() || n == u"0") return u"1";
    if (n == u"1") return std::u16string(x);
    if (x.size() > kMaxBaseLength) return u"错误：被乘方数太大";
    if (n.size() > kMaxExponentLength) return u"错误：次方数太大";
    const int e = readExponent(n);
    if (e == 0) return u"1";

    PowerRun run{x, e, nullptr};
    if (isLongRun(x, e)) {
        progress.begin(u"计算乘方中........", 1, e < 0 ? -e : e, true);
        run.progress = &progress;
    }
    if (literalSteps) return powerByTextSteps(run, literal::multiplyNumbers, literal::divideNumbers);
    if (auto result = powerByIntegerSteps(run)) return *std::move(result);
    return powerByTextSteps(run, multiplyNumbers, divideNumbers);
}

}  // namespace

std::u16string raisePower(std::u16string_view x, std::u16string_view n, PowerProgress& progress) {
    return raise(x, n, progress, false);
}

namespace literal {
std::u16string raisePower(std::u16string_view x, std::u16string_view n, PowerProgress& progress) {
    return raise(x, n, progress, true);
}
}  // namespace literal

}  // namespace lz
