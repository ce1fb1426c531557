#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include <QByteArray>

namespace lz {

// Whether fontconfig may read its configuration while the application
// object is made: Qt removes these start-up tokens from the environment
// then, and the C library's environment must not change while another
// thread reads it.
bool fontConfigurationMayLoadEarly(const QByteArray& startupId, const QByteArray& activationToken);

// Reads the installed fonts on a thread of its own while the program starts,
// so that the window's first text waits only for what is not read yet:
// fontconfig's configuration and caches while the application object is
// made (where that is safe), then Qt's font database, which may be used
// from any thread, while the window is built.
// Made before the application object; finish() or the destructor waits for
// the reader.
class FontWarmUp {
public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object exists: Qt's font database may be read.
    void applicationMade();
    // Stops waiting and waits for the reader, which must end before the
    // application object does.
    void finish();

private:
    void read(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any applicationMadeChanged_;
    bool applicationMade_ = false;
    bool early_ = false;
    std::jthread reader_;  // last: it starts once the members above exist
};

}  // namespace lz
