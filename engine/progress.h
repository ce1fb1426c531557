#pragma once
// How a long power talks to whoever shows its progress: a dialog in the
// window, a bar on the terminal, or nobody.
#include <string_view>

namespace lz {

class PowerProgress {
public:
    virtual ~PowerProgress() = default;
    // Sets up and shows the display for steps minimum..maximum.
    virtual void begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) = 0;
    // Reports the step about to run; true once the user has confirmed a stop.
    virtual bool step(int step) = 0;
    // Closes the display; closing one that is not shown does nothing.
    virtual void close() = 0;
};

// Shows nothing and never stops.
PowerProgress& nullProgress();

}  // namespace lz
