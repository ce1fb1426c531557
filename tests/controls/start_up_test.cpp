// The start's decision on each path: the lock free, held by a calculator that
// answers, held by one that does not, not to be had, and two starts at once.
#include "controls/start_up.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <future>
#include <memory>

#include "controls/kernel_lock.h"
#include "controls/instance_names.h"
#include "model/state_file.h"
#include "tests/controls/qt_application_test.h"

namespace lz {
namespace {

class StartUpTest : public QtApplicationTest {
protected:
    QString stateFile() const { return QDir(state.path()).filePath(QString::fromUtf8(kStateFileName)); }
    // Each call makes a fresh StartUp on the same state file and runtime folder, so two of them
    // compete as two program starts would.
    std::unique_ptr<StartUp> startUp() const { return std::make_unique<StartUp>(stateFile(), runtime.path()); }
    // The first function gets what the user is told, the second what is only noted; each test
    // checks the two lists apart.
    StartUp::Reports recorded() {
        return {[this](const QString& text) { told << text; }, [this](const QString& text) { noted << text; }};
    }
    // Runs the events of this thread until ready() or a deadline.
    static void runEventsUntil(const std::function<bool()>& ready) {
        // The 20 s bound makes a start that never decides fail the test instead of hanging it.
        const QDeadlineTimer deadline(20000);
        while (!ready() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A later start on its own thread, while this one answers.
    std::optional<int> laterStart(int waitMs) {
        // The later start blocks in decide(), so it runs on another thread while this thread's
        // events let the running StartUp answer; both of its reports go to toldLater.
        std::future<std::optional<int>> later = std::async(std::launch::async, [this, waitMs] {
            return startUp()->decide({}, waitMs, {[this](const QString& text) { toldLater << text; },
                                                  [this](const QString& text) { toldLater << text; }});
        });
        runEventsUntil([&later] { return later.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
        return later.get();
    }

    QTemporaryDir state;
    QTemporaryDir runtime;
    QStringList told, noted, toldLater;
};

TEST_F(StartUpTest, FreeLockRunsWithoutAWord) {
    const auto start = startUp();
    // nullopt means this process goes on running; an int is the exit code the start ends with, 0
    // after showing the running one and 1 on failure.
    EXPECT_EQ(start->decide({}, 3000, recorded()), std::nullopt);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(noted.isEmpty());
}

TEST_F(StartUpTest, HeldAndAnsweringEndsWithTheRunningOneShown) {
    const auto running = startUp();
    ASSERT_EQ(running->decide({}, 3000, recorded()), std::nullopt);
    int shown = 0;
    // The callback always returns true, so each request is taken as handled.
    running->answerLaterStarts([&shown](const ActivationTokens&) { return ++shown > 0; });
    EXPECT_EQ(laterStart(3000), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(toldLater.isEmpty());
}

TEST_F(StartUpTest, HeldAndSilentTellsTheUserAndEndsWithFailure) {
    const auto running = startUp();
    ASSERT_EQ(running->decide({}, 3000, recorded()), std::nullopt);  // never answers
    // Without answerLaterStarts there is nothing to answer, so after 300 ms the later start gives
    // up, tells the user once and returns 1.
    EXPECT_EQ(laterStart(300), 1);
    ASSERT_EQ(toldLater.size(), 1);
    EXPECT_TRUE(toldLater.first().contains(QStringLiteral("没有应答")));
}

TEST_F(StartUpTest, HeldOnAnotherComputerNamesItAtOnce) {
    // Another computer's calculator on a shared folder: its content names it.
    const QString lockFile = instanceNamesFor(stateFile(), runtime.path()).lockFile;
    // The lock is taken in this process and the file is then rewritten with lockFileContent naming
    // another computer; decide() reads that content and reports at once.
    KernelLock otherComputer(lockFile);
    ASSERT_EQ(otherComputer.tryTake(), LockAttempt::Taken);
    QFile file(lockFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lockFileContent(99, QStringLiteral("楼上的电脑")));
    file.close();

    // Two seconds is under the 3 s wait given to decide(), so finishing before it shows no wait
    // was made.
    const QDeadlineTimer quick(2000);
    EXPECT_EQ(startUp()->decide({}, 3000, recorded()), 1);
    EXPECT_FALSE(quick.hasExpired()) << "nothing to wait for: the other computer cannot answer";
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("楼上的电脑")));
}

TEST_F(StartUpTest, NoLockPossibleRunsAndSaysSoOnce) {
    // The folder does not exist, so no lock file can be made; the start runs anyway, telling the
    // user nothing and noting it once.
    StartUp start(QDir(state.path()).filePath(QStringLiteral("没有的文件夹/计算器.设")), runtime.path());
    EXPECT_EQ(start.decide({}, 3000, recorded()), std::nullopt);
    EXPECT_TRUE(told.isEmpty());
    ASSERT_EQ(noted.size(), 1);
    EXPECT_TRUE(noted.first().contains(QStringLiteral("文件夹不存在")));
}

// Two starts at once: one runs; the other waits for its server and ends.
TEST_F(StartUpTest, OfTwoStartsAtOnceOneRunsAndTheOtherGivesWay) {
    const auto first = startUp();
    const auto second = startUp();
    // Both starts decide at once on two threads, each willing to wait 10 s.
    const auto decideOn = [this](StartUp* start) {
        return std::async(std::launch::async, [this, start] { return start->decide({}, 10000, recorded()); });
    };
    std::future<std::optional<int>> outcomes[] = {decideOn(first.get()), decideOn(second.get())};
    int shown = 0;
    int listening = -1;
    std::optional<std::optional<int>> decided[2];
    // Whichever returns nullopt first starts answering here at once, so the other, still waiting
    // for a server, is brought forward.
    runEventsUntil([&] {
        for (int i = 0; i < 2; ++i) {
            if (decided[i] || outcomes[i].wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) continue;
            decided[i] = outcomes[i].get();
            if (*decided[i] == std::nullopt) {
                listening = i;
                (i == 0 ? first : second)->answerLaterStarts([&shown](const ActivationTokens&) { return ++shown > 0; });
            }
        }
        return decided[0] && decided[1];
    });
    ASSERT_TRUE(decided[0] && decided[1]);
    ASSERT_NE(listening, -1);
    // The start that did not run ended with 0 after being answered once.
    EXPECT_EQ(*decided[1 - listening], 0);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace lz
