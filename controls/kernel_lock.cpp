#include "controls/kernel_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lz {
namespace {

// The holder's two short lines; anything longer is no lock file of ours.
constexpr qsizetype kMostContentBytes = 512;
// A holder that ends removes its file; a start that locked that file just
// then tries the new one. More tries than that mean files made and removed
// in a loop: no lock then.
constexpr int kMostTries = 16;

QString problemOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: return QStringLiteral("没有写入权限");
        case ENOENT:
        case ENOTDIR: return QStringLiteral("文件夹不存在");
        case ELOOP: return QStringLiteral("锁定文件是一个链接");
        case ENOLCK:
        case EOPNOTSUPP:
        case EINVAL: return QStringLiteral("文件系统不支持锁定");
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

QString lockHostName() { return QSysInfo::machineHostName(); }

QByteArray lockFileContent(qint64 pid, const QString& host) {
    QByteArray safeHost = host.toUtf8();
    safeHost.replace('\n', ' ').replace('\r', ' ');
    return QByteArray::number(pid) + '\n' + safeHost + '\n';
}

LockHolder lockHolderOf(const QByteArray& content) {
    const QList<QByteArray> lines = content.left(kMostContentBytes).split('\n');
    LockHolder holder;
    bool isNumber = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
    if (isNumber && pid > 0) holder.pid = pid;
    if (lines.size() > 1) holder.host = QString::fromUtf8(lines.at(1).trimmed());
    return holder;
}

KernelLock::KernelLock(QString path) : path_(std::move(path)) {}

KernelLock::~KernelLock() {
    if (fd_ < 0) return;
    // Removed while still locked: a start that opened it meanwhile sees it
    // gone once it has the lock, and makes a new one.
    if (ownsFile_) ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

LockAttempt KernelLock::tryTake() {
    if (fd_ >= 0) return LockAttempt::Taken;
    const QByteArray native = QFile::encodeName(path_);
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        // Close-on-exec: a program this one starts must not keep the lock.
        constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
        bool writable = true;
        int fd = ::open(native.constData(), O_RDWR | O_CREAT | kFlags, 0644);
        const int openError = errno;
        if (fd < 0 && (openError == EACCES || openError == EPERM || openError == EROFS)) {
            // A lock file that may not be written (a read-only folder) still locks.
            writable = false;
            fd = ::open(native.constData(), O_RDONLY | kFlags);
        }
        if (fd < 0) {
            problem_ = problemOf(openError);
            return LockAttempt::Impossible;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            problem_ = QStringLiteral("锁定文件不是普通文件");
            return LockAttempt::Impossible;
        }
        int lockResult = 0;
        do {
            lockResult = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (lockResult != 0 && errno == EINTR);
        if (lockResult != 0) {
            const int lockError = errno;
            ::close(fd);
            if (lockError == EWOULDBLOCK) return LockAttempt::Held;
            problem_ = problemOf(lockError);
            return LockAttempt::Impossible;
        }
        struct stat atPath {};
        if (::stat(native.constData(), &atPath) != 0 || !sameFile(opened, atPath)) {
            ::close(fd);  // its holder removed it as it ended
            continue;
        }
        fd_ = fd;
        ownsFile_ = writable;
        if (writable) writeHolder();
        return LockAttempt::Taken;
    }
    problem_ = QStringLiteral("锁定文件不断被替换");
    return LockAttempt::Impossible;
}

void KernelLock::writeHolder() const {
    const QByteArray content = lockFileContent(QCoreApplication::applicationPid(), lockHostName());
    // Only for the messages of later starts: a failed write leaves the lock as
    // good. Cut after the write, never to 0: ext4 flushes a file cut to 0 when
    // it is closed, which would cost the end a wait for the disk.
    const ssize_t written = ::pwrite(fd_, content.constData(), static_cast<size_t>(content.size()), 0);
    if (written != content.size()) return;
    // Should the cut fail, a longer left-over content follows ours; only its first two lines are read.
    if (::ftruncate(fd_, content.size()) != 0) return;
}

LockHolder KernelLock::holder() const {
    // Never blocks, whatever has taken the file's place meanwhile.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return {};
    QByteArray content(kMostContentBytes, '\0');
    const ssize_t read = ::read(fd, content.data(), static_cast<size_t>(content.size()));
    ::close(fd);
    content.truncate(read > 0 ? static_cast<qsizetype>(read) : 0);
    return lockHolderOf(content);
}

}  // namespace lz
