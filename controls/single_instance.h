#pragma once
// One calculator per state file. The first start holds a lock file beside
// the state file while it runs (a calculator that crashed or was killed
// leaves a lock that the next start sees as stale) and answers later starts
// through a local server, whose socket lies in the user's runtime folder
// with user-only access. A later start hands over the desktop's activation
// token and ends; the running calculator shows itself.
#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

#include "controls/instance_names.h"
#include "controls/window_activation.h"

class QLocalServer;
class QLocalSocket;
class QThread;

namespace lz {

enum class InstanceStart {
    Alone,           // this start holds the lock: it is the calculator
    BroughtForward,  // the running calculator has shown itself
    NotAnswered,     // one runs but did not answer in time
    Unguarded,       // no lock could be made: it runs without one
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A show request that bringForward turns down (the calculator is closing)
    // is left unanswered: the later start then waits for the lock.
    using ShowRequest = std::function<bool(const ActivationTokens&)>;

    // runtimeFolder holds the server's socket; empty: the user's runtime folder.
    explicit SingleInstance(const QString& stateFile, const QString& runtimeFolder = {});
    ~SingleInstance() override;

    // Takes the lock, or asks the calculator that holds it to show itself and
    // waits at most answerWaitMs for its answer, taking the lock after all
    // should that calculator end meanwhile.
    InstanceStart start(const ActivationTokens& tokens, int answerWaitMs);

    // The same on a thread of its own: making the lock file waits for the
    // disk to flush it. finished() then comes from the event loop.
    void startInBackground(const ActivationTokens& tokens, int answerWaitMs);
    // The background start's outcome, once it has ended (waits for it).
    InstanceStart outcome();
    // Whether a lock file is there now: a calculator may be running, so the
    // outcome is worth waiting for before the state file is read.
    bool lockFileExists() const;
    // Why the lock could not be made, after Unguarded.
    QString lockProblem() const { return lockProblem_; }

    // Answers later starts from the event loop. False, with a note on standard
    // error, when the server cannot listen.
    bool listen(ShowRequest bringForward);

signals:
    void finished();

private:
    bool tryLock();
    bool askToShow(const QByteArray& request, int waitMs) const;
    void answer(QLocalSocket& socket);

    InstanceNames names_;
    std::unique_ptr<QLockFile> lock_;
    QString lockProblem_;
    QLocalServer* server_ = nullptr;
    ShowRequest bringForward_;
    std::unique_ptr<QThread> starter_;
    InstanceStart outcome_ = InstanceStart::Alone;
};

// A show request and its parts: one line, the two tokens apart by a tab.
QByteArray showRequest(const ActivationTokens& tokens);
ActivationTokens tokensOfShowRequest(const QByteArray& line);

}  // namespace lz
