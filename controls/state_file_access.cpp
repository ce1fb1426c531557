/*
 * Low-level POSIX access to the state file. checkStatePath sorts the path into missing, regular or
 * other before any read. readRegularFile reads a regular file in growing rounds until it reaches
 * the end, hits the limit, or the caller's predicate is satisfied. Three helpers find, write or
 * rename to the first free numbered copy name beside a damaged file. Paths reach the system calls
 * through QFile::encodeName, and failures come back as the system's error text.
 */
#include "controls/state_file_access.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lz {
namespace {

// Copy names run from the bare suffix (n = 0) through .1 to .999. Once all of them are taken, each
// copy helper returns an empty path.
constexpr int kMostDamagedCopies = 1000;
constexpr std::size_t kFirstReadSize = 64 * 1024;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString describe(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("一个文件夹");
    if (S_ISFIFO(mode)) return QStringLiteral("一个命名管道");
    if (S_ISSOCK(mode)) return QStringLiteral("一个套接字");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("一个设备");
    return QStringLiteral("不是普通文件");
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Where a link to nothing points, its links followed as far as they go.
QString danglingTarget(const QString& path) {
    QFileInfo info(path);
    // Follows a chain of links for at most 40 steps, so a loop of links ends. The result is the
    // last path reached: a link a pointing to a missing b gives b.
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

QString copyName(const QString& path, int n) {
    QString name = path + QStringLiteral(".损坏");
    // For example, n = 0 gives path plus the suffix, and n = 2 gives path plus the suffix plus
    // ".2".
    if (n > 0) name += u'.' + QString::number(n);
    return name;
}

bool exists(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a dangling link counts as taken. Any failure other than
    // ENOENT, such as a denied search, also counts as taken, so that name is skipped.
    return ::lstat(native(path).constData(), &st) == 0 || errno != ENOENT;
}

}  // namespace

PathCheck checkStatePath(const QString& path) {
    PathCheck check;
    check.target = path;
    struct stat st {};
    // stat follows links: a link to a regular file is Regular, and a dangling link gives ENOENT,
    // which is reported as Missing with the path where the links end.
    if (::stat(native(path).constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            check.kind = PathKind::Missing;
            check.target = danglingTarget(path);
        } else {
            check.kind = PathKind::Other;
            check.description = systemError(error);
        }
        return check;
    }
    if (!S_ISREG(st.st_mode)) {
        check.kind = PathKind::Other;
        check.description = describe(st.st_mode);
        return check;
    }
    check.kind = PathKind::Regular;
    // For a link, target becomes the canonical path of the file it resolves to.
    if (QFileInfo(path).isSymLink()) check.target = QFileInfo(path).canonicalFilePath();
    return check;
}

ReadResult readRegularFile(const QString& path, std::size_t maxBytes,
                           const std::function<bool(const std::string&)>& enough) {
    ReadResult result;
    // Non-blocking: a FIFO put in the file's place between the check and the
    // open must not stop the program here.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = systemError(errno);
        return result;
    }
    struct stat st {};
    // fstat checks the file that was actually opened, which may differ from the one checkStatePath
    // saw.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.notRegular = describe(st.st_mode);
        result.error = result.notRegular;
        ::close(fd);
        return result;
    }
    result.opened = true;
    // The first round reads up to 64 KiB, or maxBytes if that is smaller. Each later round reads
    // four times as much, capped at maxBytes. With maxBytes at 1 MiB, the rounds stop at 64 KiB,
    // 256 KiB, then 1 MiB.
    std::size_t want = std::min(kFirstReadSize, maxBytes);
    for (;;) {
        while (result.bytes.size() < want) {
            const std::size_t have = result.bytes.size();
            // The buffer grows to the goal before the read and shrinks to what arrived after it,
            // so bytes holds only data actually read.
            result.bytes.resize(want);
            const ssize_t n = ::read(fd, result.bytes.data() + have, want - have);
            if (n < 0 && errno == EINTR) {
                result.bytes.resize(have);
                continue;
            }
            result.bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
            if (n < 0) {
                result.error = systemError(errno);
                // On a read error, opened is false even though bytes may hold what was read before
                // the error.
                result.opened = false;
                ::close(fd);
                return result;
            }
            // A read of 0 bytes is the end of the file: whole tells the caller the file was read
            // completely.
            if (n == 0) {
                result.whole = true;
                break;
            }
        }
        // Stopping at maxBytes leaves whole false, so the caller can tell that the file may be
        // longer than the bytes read.
        if (result.whole || want >= maxBytes || enough(result.bytes)) break;
        want = std::min(want * 4, maxBytes);
    }
    ::close(fd);
    return result;
}

// Returns the first name that exists reports as free, or empty when all of them are taken.
QString freeDamagedCopyPath(const QString& path) {
    for (int n = 0; n < kMostDamagedCopies; ++n) {
        if (!exists(copyName(path, n))) return copyName(path, n);
    }
    return {};
}

QString writeDamagedCopy(const QString& path, const std::string& bytes) {
    for (int n = 0; n < kMostDamagedCopies; ++n) {
        const QString name = copyName(path, n);
        // O_EXCL: a copy kept by an earlier start is never replaced.
        const int fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR) continue;
            // A write of 0 or an error ends the loop with done short, so the partial copy is
            // removed and an empty path is returned.
            if (written <= 0) break;
            done += static_cast<std::size_t>(written);
        }
        const bool closed = ::close(fd) == 0;
        // close counts too, since a write error can surface only when the file is closed.
        if (done == bytes.size() && closed) return name;
        ::unlink(native(name).constData());
        return {};
    }
    return {};
}

QString moveToDamagedCopy(const QString& path) {
    for (int n = 0; n < kMostDamagedCopies; ++n) {
        const QString name = copyName(path, n);
        // RENAME_NOREPLACE fails with EEXIST on a taken name, so the loop moves on to the next
        // number.
        if (::renameat2(AT_FDCWD, native(path).constData(), AT_FDCWD, native(name).constData(),
                        RENAME_NOREPLACE) == 0) {
            return name;
        }
        if (errno == EEXIST) continue;
        // EINVAL and ENOSYS mean the no-replace rename is unsupported here. Any other error gives
        // up with an empty path.
        if (errno != EINVAL && errno != ENOSYS) return {};
        // A file system without a no-replace rename.
        if (exists(name)) continue;
        return ::rename(native(path).constData(), native(name).constData()) == 0 ? name : QString();
    }
    return {};
}

}  // namespace lz
