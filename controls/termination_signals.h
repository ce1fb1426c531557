#pragma once
// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the user-interface
// thread, so the program can save before it ends. The handler only writes
// the signal number into a socket pair; everything else runs in the event loop.
#include <QObject>

class QSocketNotifier;

namespace lz {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lz
