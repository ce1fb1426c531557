#pragma once
// An advisory lock on a file, held by the kernel for this process: it goes
// with the process however that ends (a crash and kill -9 included), so a
// lock file left behind never keeps anyone out. A lock file that exists but
// is not locked is free, whatever it holds. What the file holds (the
// holder's process id and computer) serves only to tell the user who holds it.
#include <QString>

namespace lz {

enum class LockAttempt {
    Taken,       // this process holds the lock now
    Held,        // another process holds it
    Impossible,  // no lock can be had here: see problem()
};

struct LockHolder {
    qint64 pid = 0;  // 0 when the file does not say
    QString host;    // empty when the file does not say
};

class KernelLock {
public:
    explicit KernelLock(QString path);
    ~KernelLock();  // releases the lock and removes the file it held
    KernelLock(const KernelLock&) = delete;
    KernelLock& operator=(const KernelLock&) = delete;

    LockAttempt tryTake();
    bool taken() const { return fd_ >= 0; }
    // Why the lock could not be had, after Impossible, in a few words for the user.
    QString problem() const { return problem_; }
    // Who holds the lock, as far as the file says.
    LockHolder holder() const;

private:
    void writeHolder() const;

    QString path_;
    int fd_ = -1;
    bool ownsFile_ = false;  // opened for writing: the file is ours to fill and remove
    QString problem_;
};

// This computer's name as the lock file gives it.
QString lockHostName();

// The lock file's content: the process id and the computer, one line each.
QByteArray lockFileContent(qint64 pid, const QString& host);
LockHolder lockHolderOf(const QByteArray& content);

}  // namespace lz
