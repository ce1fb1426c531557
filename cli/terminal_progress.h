#pragma once
// The progress of long powers on a terminal: a bar with the elapsed and the
// remaining time on stderr, and Ctrl-C as the stop button. Ctrl-C outside a
// long power ends the program as usual.
#include <chrono>
#include <string>

#include "engine/progress.h"

namespace lz::cli {

class TerminalProgress final : public PowerProgress {
public:
    // Installs the SIGINT handler; draws only when showBar (stderr is a terminal).
    explicit TerminalProgress(bool showBar);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) override;
    bool step(int step) override;
    void close() override;

private:
    void draw(int step);

    bool showBar_;
    bool drawn_ = false;
    std::string caption_;
    int minimum_ = 0;
    int maximum_ = 0;
    bool allowStop_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace lz::cli
