#include "controls/single_instance.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace lz {
namespace {

constexpr char kShownAnswer[] = "shown\n";
// The desktop's tokens are short; a longer line is no request of ours.
constexpr qsizetype kMostRequestBytes = 4096;
// Between tries of a later start, while the running calculator has no server yet.
constexpr int kRetryMs = 50;

QByteArray oneField(QByteArray token) {
    token.replace('\t', "").replace('\n', "").replace('\r', "");
    return token;
}

QString runtimeFolderOrDefault(const QString& runtimeFolder) {
    return runtimeFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : runtimeFolder;
}

}  // namespace

QByteArray showRequest(const ActivationTokens& tokens) {
    return oneField(tokens.startupId) + '\t' + oneField(tokens.activationToken) + '\n';
}

ActivationTokens tokensOfShowRequest(const QByteArray& line) {
    const QList<QByteArray> fields = line.trimmed().split('\t');
    return {fields.value(0), fields.value(1)};
}

SingleInstance::SingleInstance(const QString& stateFile, const QString& runtimeFolder) {
    const QString folder = runtimeFolderOrDefault(runtimeFolder);
    names_ = instanceNamesFor(stateFile, folder);
    if (folder.isEmpty()) names_.serverName.clear();  // never a shared file in the temporary folder
    if (names_.lockFile.isEmpty()) return;
    lock_ = std::make_unique<QLockFile>(names_.lockFile);
    // Held as long as the calculator runs: only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (starter_) starter_->wait();
    delete server_;  // closes the socket before the lock goes
}

void SingleInstance::startInBackground(const ActivationTokens& tokens, int answerWaitMs) {
    starter_.reset(QThread::create([this, tokens, answerWaitMs] { outcome_ = start(tokens, answerWaitMs); }));
    connect(starter_.get(), &QThread::finished, this, &SingleInstance::finished);
    starter_->start();
}

InstanceStart SingleInstance::outcome() {
    if (starter_) starter_->wait();
    return outcome_;
}

bool SingleInstance::lockFileExists() const {
    const QFileInfo lockFile(names_.lockFile);
    return lockFile.exists() || lockFile.isSymLink();
}

bool SingleInstance::tryLock() {
    if (lock_->tryLock(0)) return true;
    switch (lock_->error()) {
        case QLockFile::LockFailedError: lockProblem_.clear(); break;
        case QLockFile::PermissionError: lockProblem_ = QStringLiteral("没有写入权限"); break;
        default: lockProblem_ = QStringLiteral("未知错误"); break;
    }
    return false;
}

InstanceStart SingleInstance::start(const ActivationTokens& tokens, int answerWaitMs) {
    if (!lock_) {
        lockProblem_ = QStringLiteral("文件夹不存在");
        return InstanceStart::Unguarded;
    }
    const QByteArray request = showRequest(tokens);
    const QDeadlineTimer deadline(answerWaitMs);
    for (;;) {
        if (tryLock()) return InstanceStart::Alone;
        if (!lockProblem_.isEmpty()) return InstanceStart::Unguarded;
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
    if (!lock_ || !lock_->isLocked() || names_.serverName.isEmpty()) return false;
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
