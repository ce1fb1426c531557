// The lock beside the state file: whatever a lock file holds, only a live
// holder keeps the next start out, and the kernel frees the lock however its
// holder ends.
#include "controls/kernel_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lz {
namespace {

// A temporary folder and the lock file path in it; write puts given bytes into that file.
class KernelLockTest : public ::testing::Test {
protected:
    QString lockFile() const { return QDir(folder.path()).filePath(QStringLiteral("计算器.设.lock")); }
    void write(const QByteArray& content) const {
        QFile file(lockFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Another process that holds the lock until it is killed; the file says
    // what content says. Its pid, once it holds the lock.
    pid_t holdInAnotherProcess(const QByteArray& content) const {
        // The child writes one byte to the pipe only after it holds the flock and has written the
        // content, so the parent's blocking read returns only once the lock is held. A child that
        // fails exits, the read sees end of file, and -1 comes back.
        int ready[2];
        if (::pipe(ready) != 0) return -1;
        const QByteArray path = QFile::encodeName(lockFile());
        const pid_t child = ::fork();
        if (child == 0) {  // only async-signal-safe calls from here on
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            if (::write(fd, content.constData(), static_cast<size_t>(content.size())) < 0) ::_exit(1);
            if (::write(ready[1], "!", 1) != 1) ::_exit(1);
            // The child waits until a signal ends it, keeping the locked file open.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char signal = 0;
        const bool held = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        return held ? child : -1;
    }
    // SIGKILL leaves the holder no chance to unlock or clean up, so only the kernel frees the
    // lock. waitpid reaps the child before the test goes on.
    static void killHard(pid_t child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }

    QTemporaryDir folder;
};

// In every case the lock is taken and the holder becomes this process and host. A second object in
// the same process is refused, since a flock belongs to each open file.
TEST_F(KernelLockTest, FileThatNobodyHoldsIsFreeWhateverItHolds) {
    const struct {
        const char* name;
        std::optional<QByteArray> content;  // none: no file
    } cases[] = {
        {"no file", std::nullopt},
        {"empty file", QByteArray()},
        {"another computer's", QByteArrayLiteral("4242\nanother-computer\n")},
        {"damaged", QByteArray("\xff\xfe\x00garbage\n\n\n", 12)},
        {"an old lock program's", QByteArrayLiteral("1\nlzcalc\nhost\n")},
    };
    for (const auto& c : cases) {
        QFile::remove(lockFile());
        if (c.content) write(*c.content);
        {
            KernelLock lock(lockFile());
            EXPECT_EQ(lock.tryTake(), LockAttempt::Taken) << c.name;
            const LockHolder holder = lock.holder();
            EXPECT_EQ(holder.pid, ::getpid()) << c.name;
            EXPECT_EQ(holder.host, lockHostName()) << c.name;
            KernelLock second(lockFile());
            EXPECT_EQ(second.tryTake(), LockAttempt::Held) << c.name;
        }
        // Leaving the block destroys both lock objects, and the holder removes the file.
        EXPECT_FALSE(QFile::exists(lockFile())) << c.name << ": removed by its holder at the end";
    }
}

TEST_F(KernelLockTest, LiveHolderKeepsItUntilKilledHard) {
    const pid_t holder = holdInAnotherProcess(QByteArrayLiteral("777\nfar-away\n"));
    ASSERT_GT(holder, 0);
    KernelLock lock(lockFile());
    EXPECT_EQ(lock.tryTake(), LockAttempt::Held);
    // The holder read back is what the file says, not the child's real pid or host.
    EXPECT_EQ(lock.holder().pid, 777);
    EXPECT_EQ(lock.holder().host, QStringLiteral("far-away"));
    killHard(holder);
    // After the kill, the same object can try again and now wins.
    EXPECT_EQ(lock.tryTake(), LockAttempt::Taken);
    EXPECT_EQ(lock.holder().pid, ::getpid());
}

TEST_F(KernelLockTest, NoFileSystemObjectButAFileLocks) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("计算器.设.lock")));
    KernelLock folderInItsPlace(lockFile());
    // A folder in the lock file's place gives Impossible with a problem text, not Held.
    EXPECT_EQ(folderInItsPlace.tryTake(), LockAttempt::Impossible);
    EXPECT_FALSE(folderInItsPlace.problem().isEmpty());

    KernelLock noFolder(QDir(folder.path()).filePath(QStringLiteral("没有/计算器.设.lock")));
    EXPECT_EQ(noFolder.tryTake(), LockAttempt::Impossible);
    // A missing parent folder gives Impossible with a fixed message.
    EXPECT_EQ(noFolder.problem(), QStringLiteral("文件夹不存在"));
}

// lockFileContent and lockHolderOf round-trip a pid and host, and a newline in the host comes back
// as a space. Content that does not parse gives pid 0 and an empty host.
TEST(LockFileContent, ReadsBackWhatWasWrittenAndNothingFromDamage) {
    const LockHolder written = lockHolderOf(lockFileContent(1234, QStringLiteral("书房\n电脑")));
    EXPECT_EQ(written.pid, 1234);
    EXPECT_EQ(written.host, QStringLiteral("书房 电脑"));
    const LockHolder damaged = lockHolderOf(QByteArrayLiteral("-5x"));
    EXPECT_EQ(damaged.pid, 0);
    EXPECT_TRUE(damaged.host.isEmpty());
}

}  // namespace
}  // namespace lz
