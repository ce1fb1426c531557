#include "controls/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "controls/kernel_lock.h"

namespace lz {
namespace {

constexpr char kShownAnswer[] = "shown\n";
// The desktop's tokens are short; a longer line is no request of ours.
constexpr qsizetype kMostRequestBytes = 4096;
// Between tries of a later start, while the running calculator has no server yet.
constexpr int kRetryMs = 50;
// A later start writes its request as soon as it is connected; a connection
// that sends no whole request in this time is closed.
constexpr int kRequestWaitMs = 2000;

QByteArray oneField(QByteArray token) {
    token.replace('\t', "").replace('\n', "").replace('\r', "");
    return token;
}

// Without XDG_RUNTIME_DIR, Qt makes and uses <temporary folder>/runtime-<user>
// with user-only access (and says so on standard error); it gives no folder
// when that one cannot be made or is not the user's alone. Then there is no
// server: never a socket in a folder that others share.
QString runtimeFolderOrDefault(const QString& runtimeFolder) {
    return runtimeFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : runtimeFolder;
}

}  // namespace

QByteArray showRequest(const ActivationTokens& tokens) {
    return oneField(tokens.startupId) + '\t' + oneField(tokens.activationToken) + '\n';
}

ActivationTokens tokensOfShowRequest(const QByteArray& line) {
    // Only the line's end goes: an empty first field keeps its place.
    QByteArray fieldsOnly = line;
    while (fieldsOnly.endsWith('\n') || fieldsOnly.endsWith('\r')) fieldsOnly.chop(1);
    const QList<QByteArray> fields = fieldsOnly.split('\t');
    return {fields.value(0), fields.value(1)};
}

SingleInstance::SingleInstance(const QString& stateFile, const QString& runtimeFolder) {
    const QString folder = runtimeFolderOrDefault(runtimeFolder);
    names_ = instanceNamesFor(stateFile, folder);
    if (folder.isEmpty()) names_.serverName.clear();
    if (names_.lockFile.isEmpty()) return;
    lock_ = std::make_unique<KernelLock>(names_.lockFile);
}

SingleInstance::~SingleInstance() {
    delete server_;  // closes the socket before the lock goes
}

InstanceStart SingleInstance::start(const ActivationTokens& tokens, int answerWaitMs) {
    if (!lock_) {
        lockProblem_ = QStringLiteral("文件夹不存在");
        return InstanceStart::Unguarded;
    }
    const QByteArray request = showRequest(tokens);
    const QDeadlineTimer deadline(answerWaitMs);
    for (;;) {
        switch (lock_->tryTake()) {
            case LockAttempt::Taken: return InstanceStart::Alone;
            case LockAttempt::Impossible: lockProblem_ = lock_->problem(); return InstanceStart::Unguarded;
            case LockAttempt::Held: break;
        }
        // Its local server cannot be reached from here. Read twice: a holder
        // that has just taken a left-over file has not yet written its name.
        const QString host = lock_->holder().host;
        if (!host.isEmpty() && host != lockHostName()) {
            if (host == holderHost_) return InstanceStart::OnOtherHost;
            holderHost_ = host;
            QThread::msleep(kRetryMs);
            continue;
        }
        holderHost_.clear();
        if (askToShow(request, static_cast<int>(deadline.remainingTime()))) return InstanceStart::BroughtForward;
        if (deadline.hasExpired()) return InstanceStart::NotAnswered;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kRetryMs, deadline.remainingTime())));
    }
}

bool SingleInstance::askToShow(const QByteArray& request, int waitMs) const {
    if (names_.serverName.isEmpty()) return false;
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(names_.serverName);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
    socket.write(request);
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        answer += socket.readAll();
    }
    return answer == kShownAnswer;
}

bool SingleInstance::listen(ShowRequest bringForward) {
    if (!lock_ || !lock_->taken() || names_.serverName.isEmpty()) return false;
    bringForward_ = std::move(bringForward);
    server_ = new QLocalServer;
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a calculator that was killed; the lock says none runs.
    QLocalServer::removeServer(names_.serverName);
    if (!server_->listen(names_.serverName)) {
        std::fprintf(stderr, "lzcalc: 无法建立本机服务“%s”：%s；再次启动时不能把本窗口调到前面。\n",
                     names_.serverName.toLocal8Bit().constData(), server_->errorString().toLocal8Bit().constData());
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(*socket); });
            QTimer::singleShot(kRequestWaitMs, socket, [socket] { socket->abort(); });
        }
    });
    return true;
}

void SingleInstance::answer(QLocalSocket& socket) {
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kMostRequestBytes) socket.abort();
        return;
    }
    const ActivationTokens tokens = tokensOfShowRequest(socket.readLine(kMostRequestBytes));
    if (bringForward_(tokens)) {
        socket.write(kShownAnswer);
        socket.disconnectFromServer();  // after the answer is written
    } else {
        socket.abort();
    }
}

}  // namespace lz
