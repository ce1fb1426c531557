#pragma once
// Plain reading and writing on file descriptors. The evaluator starts on
// every call of a script, so it does without iostreams, whose start-up
// (locales, facets) costs more than a short evaluation.
#include <optional>
#include <string>
#include <string_view>

namespace lz::cli {

// Lines of a descriptor, read in large blocks.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    // The next line without its "\n"; false at the end of input or on a read
    // error. A last line without "\n" still counts.
    bool next(std::string& line);
    // Whether input already read is waiting to be taken.
    bool hasBuffered() const { return start_ < buffer_.size(); }

private:
    bool fill();

    int fd_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool ended_ = false;
};

// Output gathered in memory and written out on flush (and when large). The
// first write error is kept: after it nothing more is written, and every
// later flush reports it.
class OutputBuffer {
public:
    explicit OutputBuffer(int fd) : fd_(fd) {}
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void write(std::string_view text);
    // text and "\n", the room for both made at once: a long result does not
    // grow the buffer twice.
    void writeLine(std::string_view text);
    // False when the descriptor refused bytes, now or earlier (a full disk,
    // a closed pipe when SIGPIPE is ignored).
    bool flush();
    // The error number of the first refused write; 0 while there was none.
    int error() const { return error_; }

private:
    int fd_;
    std::string pending_;
    int error_ = 0;
};

// Writes all of text to fd; false on failure.
bool writeAll(int fd, std::string_view text);

// The whole content of a file; nothing when it cannot be read (missing,
// a folder, no access).
std::optional<std::string> readWholeFile(const std::string& path);
// Everything left to read from fd; nothing on a read error.
std::optional<std::string> readAll(int fd);

}  // namespace lz::cli
