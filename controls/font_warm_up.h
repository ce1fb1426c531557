#pragma once

#include <atomic>
#include <thread>

namespace lz {

// Reads the installed fonts on a thread of its own while the window is
// built, so that the window's first text waits only for what is not read
// yet: fontconfig's configuration and caches, then Qt's font database,
// which may be used from any thread.
// Made after the application object: Qt sets the C library's locale and
// changes the environment while that object is made, and the C library
// allows neither while another thread reads them. The destructor waits for
// the reader, which must end before the application object does.
class FontWarmUp {
public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Whether the reader has ended, so that the environment may change.
    bool finished() const { return finished_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> finished_{false};
    std::jthread reader_;
};

}  // namespace lz
