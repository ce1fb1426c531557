/*
 * Keeps the progress window's range, current value, elapsed seconds and label texts. open resets
 * everything, and setRange and report take in new numbers. firstShown reads the range back from
 * its texts and starts the clock at one second. Each tick then works out the used, total and
 * remaining times from the progress made so far. Numbers pass through their decimal texts, which
 * are compared in order to skip repeated updates.
 */
#include "model/progress_display.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ascii_text.h"

namespace lz {
namespace {

// The texts of the progress window, as the user sees them.
constexpr std::u16string_view kInitialPercent = u"已完成 1%";
constexpr std::u16string_view kInitialUsed = u"已用去 0分 0秒";
constexpr std::u16string_view kInitialTotal = u"共需 0分 0秒";
constexpr std::u16string_view kInitialRemaining = u"剩余 0分 0秒";
constexpr std::u16string_view kPercentPrefix = u"已完成 ";
constexpr std::u16string_view kPercentSuffix = u"%";
constexpr std::u16string_view kUsedPrefix = u"已用：";
constexpr std::u16string_view kTotalPrefix = u"共需：";
constexpr std::u16string_view kRemainingPrefix = u"剩余：";
constexpr std::u16string_view kMinutes = u"分";
constexpr std::u16string_view kSeconds = u"秒";
constexpr std::u16string_view kOpeningNumber = u"1";

constexpr double kFullBarTwips = 3750;
// Far beyond any run, small enough for a whole number of seconds.
constexpr double kLongestEstimate = 1e12;

// A reported count as its label shows it.
std::u16string numberText(int value) { return decimalText(value); }

// Reads an optional minus and the leading digits, stopping at the first other character; an empty
// or non-numeric text gives 0.
double numberOf(const std::u16string& text) {
    double value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == u'-') negative = true, ++i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) value = value * 10 + (text[i] - u'0');
    return negative ? -value : value;
}

}  // namespace

void ProgressDisplay::open() {
    startValue_ = endValue_ = currentValue_ = 0;
    elapsedSeconds_ = 0;
    stopRequested_ = false;
    barTwips_ = 0;
    minimumText_ = valueText_ = maximumText_ = std::u16string(kOpeningNumber);
    percentText_ = kInitialPercent;
    percent_ = 1;
    usedText_ = kInitialUsed;
    totalText_ = kInitialTotal;
    remainingText_ = kInitialRemaining;
}

void ProgressDisplay::setRange(int minimum, int maximum) {
    std::u16string text = numberText(maximum);
    // A bound whose text matches the one already shown changes nothing, so a repeated setRange
    // keeps the stored value.
    if (text != maximumText_) maximumText_ = std::move(text), endValue_ = maximum;
    text = numberText(minimum);
    if (text != minimumText_) minimumText_ = std::move(text), startValue_ = minimum;
}

void ProgressDisplay::firstShown() {
    endValue_ = numberOf(maximumText_);
    startValue_ = numberOf(minimumText_);
    // An empty range is widened by one so that every fraction has a nonzero divisor.
    if (endValue_ == startValue_) endValue_ += 1;
    elapsedSeconds_ = 1;
}

// The divisor of every fraction of the run; never zero, even when a second
// setRange has made the end equal to the start.
double ProgressDisplay::span() const {
    const double span = endValue_ - startValue_;
    return span == 0 ? 1 : span;
}

double ProgressDisplay::readValue() const { return numberOf(valueText_); }

bool ProgressDisplay::report(int value) {
    std::u16string text = numberText(value);
    if (text == valueText_) return false;
    valueText_ = std::move(text);
    currentValue_ = readValue();
    // A value below the start counts as one step done. Example: with range 0..10, a value of -5 is
    // read as 1, giving 10% and a bar of 375 twips.
    if (currentValue_ < startValue_) currentValue_ = startValue_ + 1;
    const double fraction = (currentValue_ - startValue_) / span();
    // Clamping before the cast keeps it within long long range; trunc drops the fraction, so range
    // 0..3 with value 2 gives 66%.
    const double percent = std::clamp(std::trunc(100 * fraction), -1e9, 1e9);
    percent_ = static_cast<long long>(percent);
    percentText_ = std::u16string(kPercentPrefix) + decimalText(percent_) +
                   std::u16string(kPercentSuffix);
    barTwips_ = static_cast<int>(std::clamp(std::trunc(kFullBarTwips * fraction), 0.0, kFullBarTwips));
    return true;
}

void ProgressDisplay::tick() {
    currentValue_ = readValue();
    if (currentValue_ <= startValue_) currentValue_ = startValue_ + 1;
    ++elapsedSeconds_;
    usedText_ = std::u16string(kUsedPrefix) + decimalText(elapsedSeconds_ / 60) + std::u16string(kMinutes) +
                decimalText(elapsedSeconds_ % 60) + std::u16string(kSeconds);
    const double done = currentValue_ - startValue_;  // above 0 by the step above
    // The total scales the elapsed time by the whole span over the part done. Example: 20 seconds
    // for 25 of 100 gives 80 seconds in total and 60 remaining.
    const double total = std::min(elapsedSeconds_ * span() / done, kLongestEstimate);
    const double remaining = std::max(total - elapsedSeconds_, 0.0);
    totalText_ = std::u16string(kTotalPrefix) + minutesAndSeconds(total);
    remainingText_ = std::u16string(kRemainingPrefix) + minutesAndSeconds(remaining);
}

std::u16string ProgressDisplay::minutesAndSeconds(double seconds) {
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestEstimate) : 0.0;
    const auto minutes = static_cast<long long>(std::floor(seconds / 60));
    // Minutes are floored while seconds are rounded, so 75.4 seconds shows 1分15秒.
    const auto rounded = static_cast<long long>(std::nearbyint(seconds));  // half to even
    return decimalText(minutes) + std::u16string(kMinutes) + decimalText(rounded % 60) + std::u16string(kSeconds);
}

}  // namespace lz
