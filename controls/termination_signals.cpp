#include "controls/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace lz {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int socketPair[2] = {-1, -1};

extern "C" void onSignal(int signalNumber) {
    const int saved = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] ssize_t written = ::write(socketPair[0], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking, so the handler never waits on a full socket.
    constexpr int type = SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK;
    if (socketPair[0] < 0 && ::socketpair(AF_UNIX, type, 0, socketPair) != 0) return;
    notifier_ = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals) sigaction(signalNumber, &action, nullptr);
    // Beyond a file size limit a write then fails with EFBIG, which the save
    // reports, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

TerminationSignals::~TerminationSignals() {
    for (int signalNumber : kSignals) std::signal(signalNumber, SIG_DFL);
}

void TerminationSignals::readSignal() {
    char byte = 0;
    if (::read(socketPair[1], &byte, 1) == 1) emit received(static_cast<unsigned char>(byte));
}

}  // namespace lz
