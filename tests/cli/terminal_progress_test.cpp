#include "cli/terminal_progress.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace lz::cli {
namespace {

// Runs body in a child process and returns its wait status.
template <typename Body>
int inChild(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(TerminalProgress, CtrlCDuringALongPowerStopsIt) {
    int status = inChild([] {
        TerminalProgress progress(false);
        progress.begin(u"计算乘方中........", 1, 100, true);
        if (progress.step(2)) _exit(3);
        std::raise(SIGINT);
        if (!progress.step(3)) _exit(4);
        // The stop is used up: the next run goes on.
        progress.begin(u"计算乘方中........", 1, 100, true);
        if (progress.step(2)) _exit(5);
        progress.close();
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalProgress, CtrlCOutsideAPowerEndsTheProgram) {
    int status = inChild([] {
        TerminalProgress progress(false);
        progress.begin(u"计算乘方中........", 1, 100, true);
        progress.close();
        std::raise(SIGINT);
        _exit(6);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
}

}  // namespace
}  // namespace lz::cli
