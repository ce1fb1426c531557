#pragma once
// What the progress window of a long run shows, without a window: the three
// numbers over the bar, the percentage, the bar's width and the three clock
// texts. The window writes the range and the steps in, ticks the clock once a
// second and copies the texts out.
#include <string>

namespace lz {

class ProgressDisplay {
public:
    ProgressDisplay() { open(); }

    // A fresh opening: every number "1", the clock texts at zero, no stop request, the clock not started.
    void open();
    // begin: writes the maximum, then the minimum, into their labels; a label
    // whose text changes takes its number as the end or the start.
    void setRange(int minimum, int maximum);
    // The first display: reads both labels again, makes the end one more than
    // an equal start, and counts the first second.
    void firstShown();
    // A reported step; false when the value text is unchanged (nothing to update).
    bool report(int value);
    // One second of the clock.
    void tick();

    void requestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }
    // The reported value has reached the end.
    bool complete() const { return currentValue_ >= endValue_; }

    const std::u16string& minimumText() const { return minimumText_; }
    const std::u16string& valueText() const { return valueText_; }
    const std::u16string& maximumText() const { return maximumText_; }
    const std::u16string& percentText() const { return percentText_; }
    // The number the percentage shows.
    long long percent() const { return percent_; }
    const std::u16string& usedText() const { return usedText_; }
    const std::u16string& totalText() const { return totalText_; }
    const std::u16string& remainingText() const { return remainingText_; }
    // The bar's width in twips: 3750 when complete.
    int barTwips() const { return barTwips_; }
    int elapsedSeconds() const { return elapsedSeconds_; }

    // "m分s秒" of a time in seconds: whole minutes rounded down, seconds
    // rounded half to even, modulo 60.
    static std::u16string minutesAndSeconds(double seconds);

private:
    double span() const;
    double readValue() const;

    double startValue_ = 0, endValue_ = 0, currentValue_ = 0;
    int elapsedSeconds_ = 0;
    long long percent_ = 1;
    bool stopRequested_ = false;
    int barTwips_ = 0;
    std::u16string minimumText_, valueText_, maximumText_;
    std::u16string percentText_, usedText_, totalText_, remainingText_;
};

}  // namespace lz
