// The exchange between a running calculator and a later start on its state
// file. The later start blocks while it waits, as it does in the program, so
// here it runs on a thread of its own while this one answers.
#include "controls/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <future>
#include <memory>
#include <optional>

#include "model/state_file.h"
#include "tests/controls/qt_application_test.h"

namespace lz {
namespace {

class SingleInstanceTest : public QtApplicationTest {
protected:
    QString stateFile() const { return QDir(state.path()).filePath(QString::fromUtf8(kStateFileName)); }
    std::unique_ptr<SingleInstance> instance() const {
        return std::make_unique<SingleInstance>(stateFile(), runtime.path());
    }
    // A later start on its own thread; this thread runs the events meanwhile.
    InstanceStart laterStart(const ActivationTokens& tokens, int waitMs, const std::function<void()>& meanwhile = {}) {
        std::future<InstanceStart> later =
            std::async(std::launch::async, [this, tokens, waitMs] { return instance()->start(tokens, waitMs); });
        const QDeadlineTimer deadline(20000);
        while (later.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            if (meanwhile) meanwhile();
        }
        return later.get();
    }

    QTemporaryDir state;
    QTemporaryDir runtime;
};

TEST_F(SingleInstanceTest, RunningCalculatorShowsItselfWithTheLaterStartsTokens) {
    const auto running = instance();
    ASSERT_EQ(running->start({}, 3000), InstanceStart::Alone);
    std::optional<ActivationTokens> asked;
    ASSERT_TRUE(running->listen([&asked](const ActivationTokens& tokens) {
        asked = tokens;
        return true;
    }));

    const ActivationTokens tokens{QByteArrayLiteral("launcher-7_TIME1234"), QByteArrayLiteral("wayland\ttoken")};
    EXPECT_EQ(laterStart(tokens, 3000), InstanceStart::BroughtForward);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->startupId, tokens.startupId);
    EXPECT_EQ(asked->activationToken, QByteArrayLiteral("waylandtoken"));  // no field breaks the line
}

// Either token may be missing; the other keeps its field.
TEST(ShowRequest, CarriesEachTokenInItsOwnField) {
    const QByteArray x11 = QByteArrayLiteral("launcher-7_TIME1234");
    const QByteArray wayland = QByteArrayLiteral("0123456789abcdef");
    const struct {
        const char* name;
        ActivationTokens sent;
    } cases[] = {
        {"X startup id only", {x11, {}}},
        {"Wayland token only", {{}, wayland}},
        {"both", {x11, wayland}},
        {"neither", {{}, {}}},
    };
    for (const auto& c : cases) {
        const QByteArray line = showRequest(c.sent);
        EXPECT_TRUE(line.endsWith('\n')) << c.name;
        const ActivationTokens received = tokensOfShowRequest(line);
        EXPECT_EQ(received.startupId, c.sent.startupId) << c.name;
        EXPECT_EQ(received.activationToken, c.sent.activationToken) << c.name;
    }
}

// A connection that never sends a request does not stay open.
TEST_F(SingleInstanceTest, SilentConnectionIsClosedAndOthersAreStillAnswered) {
    const auto running = instance();
    ASSERT_EQ(running->start({}, 3000), InstanceStart::Alone);
    ASSERT_TRUE(running->listen([](const ActivationTokens&) { return true; }));

    QLocalSocket silent;
    silent.connectToServer(instanceNamesFor(stateFile(), runtime.path()).serverName);
    const QDeadlineTimer deadline(20000);
    while (silent.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(silent.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(laterStart({}, 3000), InstanceStart::BroughtForward);
}

TEST_F(SingleInstanceTest, CalculatorThatIsClosingLeavesTheStartToTheLock) {
    auto running = instance();
    ASSERT_EQ(running->start({}, 3000), InstanceStart::Alone);
    bool turnedDown = false;
    ASSERT_TRUE(running->listen([&turnedDown](const ActivationTokens&) { return !(turnedDown = true); }));

    // Once turned down, the calculator ends; the later start takes the lock.
    EXPECT_EQ(laterStart({}, 3000, [&] { if (turnedDown) running.reset(); }), InstanceStart::Alone);
    EXPECT_TRUE(turnedDown);
}

TEST_F(SingleInstanceTest, CalculatorThatDoesNotAnswerIsReportedAfterTheWait) {
    const auto running = instance();
    ASSERT_EQ(running->start({}, 3000), InstanceStart::Alone);
    EXPECT_EQ(laterStart({}, 300), InstanceStart::NotAnswered);  // it has no server yet
}

// A killed calculator leaves its socket file; the next lock holder replaces it
// with a socket only the user can reach.
TEST_F(SingleInstanceTest, LockHolderReplacesALeftoverSocketWithAUserOnlyOne) {
    const QString server = instanceNamesFor(stateFile(), runtime.path()).serverName;
    {
        QFile leftover(server);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    const auto running = instance();
    ASSERT_EQ(running->start({}, 3000), InstanceStart::Alone);
    ASSERT_TRUE(running->listen([](const ActivationTokens&) { return true; }));

    const QFileInfo socket(server);
    EXPECT_FALSE(socket.isFile());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(socket.permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(laterStart({}, 3000), InstanceStart::BroughtForward);
}

// Where no lock file can be made the calculator runs as it did before locks,
// without asking anyone. Root writes anywhere: ctest runs this case as an
// ordinary user.
TEST_F(SingleInstanceTest, FolderWithoutWriteAccessRunsUnguarded) {
    ASSERT_TRUE(QFile::setPermissions(state.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool writable = QFileInfo(state.path()).isWritable();
    const InstanceStart start = instance()->start({}, 3000);
    QFile::setPermissions(state.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable) GTEST_SKIP() << "root writes anywhere";
    EXPECT_EQ(start, InstanceStart::Unguarded);
}

}  // namespace
}  // namespace lz
