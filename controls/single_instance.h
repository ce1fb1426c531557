#pragma once
// One calculator per state file. The first start holds a kernel lock on a
// file beside the state file while it runs (the lock goes with the process,
// however it ends) and answers later starts through a local server, whose
// socket lies in the user's runtime folder with user-only access. A later
// start hands over the desktop's activation token and ends; the running
// calculator shows itself.
#include <QObject>

#include <functional>
#include <memory>

#include "controls/instance_names.h"
#include "controls/window_activation.h"

class QLocalServer;
class QLocalSocket;

namespace lz {

class KernelLock;

enum class InstanceStart {
    Alone,           // this start holds the lock: it is the calculator
    BroughtForward,  // the running calculator has shown itself
    NotAnswered,     // one runs but did not answer in time
    OnOtherHost,     // one runs on another computer (a shared folder): see holderHost()
    Unguarded,       // no lock can be had: it runs without one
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
    // should that calculator end meanwhile. Taking a free lock costs no wait
    // for the disk.
    InstanceStart start(const ActivationTokens& tokens, int answerWaitMs);
    // Why no lock could be had, after Unguarded.
    QString lockProblem() const { return lockProblem_; }
    // The computer whose calculator holds the lock, after OnOtherHost.
    QString holderHost() const { return holderHost_; }

    // Answers later starts from the event loop. False, with a note on standard
    // error, when the server cannot listen.
    bool listen(ShowRequest bringForward);

private:
    bool askToShow(const QByteArray& request, int waitMs) const;
    void answer(QLocalSocket& socket);

    InstanceNames names_;
    std::unique_ptr<KernelLock> lock_;
    QString lockProblem_;
    QString holderHost_;
    QLocalServer* server_ = nullptr;
    ShowRequest bringForward_;
};

// A show request and its parts: one line, the two tokens apart by a tab.
QByteArray showRequest(const ActivationTokens& tokens);
ActivationTokens tokensOfShowRequest(const QByteArray& line);

}  // namespace lz
