/*
 * Shows a power's progress on stderr and turns Ctrl-C into a stop request. The SIGINT handler that
 * the constructor installs only sets a flag while begin has marked a stoppable run. step polls and
 * clears that flag; otherwise, once 300 ms have passed, it redraws the bar at most every 100 ms.
 * close erases a drawn bar and ends the stoppable state, so a later Ctrl-C ends the program.
 */
#include "cli/terminal_progress.h"

#include <csignal>
#include <cstdio>

#include "engine/text.h"

namespace lz::cli {
namespace {

// Shared with the signal handler, hence volatile sig_atomic_t: powerRunning says Ctrl-C should
// stop the power, and stopRequested says it did.
volatile std::sig_atomic_t powerRunning = 0;
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void onInterrupt(int) {
    if (powerRunning) {
        stopRequested = 1;
        return;
    }
    // Outside a stoppable run the default action is restored and the signal raised again, so the
    // program ends as if no handler existed.
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
}

// A bar appears only for runs that last long enough to be worth watching.
constexpr auto kFirstDraw = std::chrono::milliseconds(300);
constexpr auto kRedraw = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

std::string clock(std::chrono::steady_clock::duration d) {
    // Example: 3725 seconds gives 1:02:05; the hours are not limited to two digits.
    long seconds = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

}  // namespace

TerminalProgress::TerminalProgress(bool showBar) : showBar_(showBar) {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // sa_flags stays zero, so SA_RESTART is off: a blocking call interrupted by Ctrl-C fails with
    // EINTR, which the descriptor loops repeat.
    sigaction(SIGINT, &action, nullptr);
}

TerminalProgress::~TerminalProgress() {
    close();
    std::signal(SIGINT, SIG_DFL);
}

void TerminalProgress::begin(std::u16string_view caption, int minimum, int maximum,
                            bool allowStop) {
    minimum_ = minimum;
    maximum_ = maximum;
    allowStop_ = allowStop;
    // A Ctrl-C left over from an earlier power must not stop this one.
    stopRequested = 0;
    powerRunning = allowStop ? 1 : 0;
    // Without a bar a power only needs to be stoppable: a file of many short
    // powers does not pay for the caption and the clock.
    if (!showBar_) return;
    caption_ = toUtf8(caption);
    // lastDraw_ starts at start_, so only the 300 ms wait governs the first draw.
    start_ = lastDraw_ = std::chrono::steady_clock::now();
}

bool TerminalProgress::step(int step) {
    // The request is taken once: step reports it by returning true, and close ends the stoppable
    // state.
    if (stopRequested) {
        stopRequested = 0;
        close();
        return true;
    }
    if (showBar_) {
        auto now = std::chrono::steady_clock::now();
        if (now - start_ >= kFirstDraw && now - lastDraw_ >= kRedraw) {
            lastDraw_ = now;
            draw(step);
        }
    }
    return false;
}

void TerminalProgress::draw(int step) {
    // Both ends count. For 1..10, step 4 gives done 3 of total 10, which is 30%, and the remaining
    // time is the elapsed time times 7/3.
    double total = maximum_ - minimum_ + 1;
    double done = step - minimum_;
    double fraction = total > 0 ? done / total : 0;
    if (fraction < 0) fraction = 0;
    if (fraction > 1) fraction = 1;
    auto elapsed = std::chrono::steady_clock::now() - start_;
    std::string remaining = "--:--:--";
    // Before any step is done there is no rate, so the remaining time stays as dashes.
    if (done > 0) {
        remaining = clock(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            elapsed * ((total - done) / done)));
    }
    int filled = static_cast<int>(fraction * kBarWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kBarWidth - filled), '.');
    // The leading \r returns to the start of the line, so each draw overwrites the last one.
    std::fprintf(stderr, "\r%s [%s] %3d%%  已用 %s  剩余 %s%s", caption_.c_str(), bar.c_str(),
                 static_cast<int>(fraction * 100), clock(elapsed).c_str(), remaining.c_str(),
                 allowStop_ ? "  (Ctrl-C 终止)" : "");
    std::fflush(stderr);
    drawn_ = true;
}

void TerminalProgress::close() {
    powerRunning = 0;
    if (drawn_) {
        // \r plus the erase-to-end-of-line sequence removes the bar and leaves the cursor at
        // column 0 for later output.
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        drawn_ = false;
    }
}

}  // namespace lz::cli
