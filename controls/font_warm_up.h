#pragma once

#include <thread>

namespace lz {

// Reads the installed fonts into Qt's font database on a thread of its own
// while the window is being built, so that the window's first text waits
// only for what is not read yet. Qt's font database may be used from any
// thread; the first user on either side reads it and the other waits.
// Made after the application object; the destructor waits for the reader.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::jthread reader_;
};

}  // namespace lz
