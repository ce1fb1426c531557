/*
 * Reads and writes file descriptors with plain read and write calls, repeating any call that a
 * signal interrupts. LineReader pulls 64 KiB blocks into one buffer and hands out lines starting
 * at start_, dropping used bytes only when it reads more. OutputBuffer gathers text and passes it
 * to writeAll once 64 KiB are pending or on flush. readAll and readWholeFile collect a whole input
 * with the same block reader.
 */
#include "cli/stream_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace lz::cli {
namespace {

// The size of each read, and the pending output size that triggers a flush.
constexpr std::size_t kBlock = 1 << 16;

// Appends one block read from fd: the count read, 0 at the end, -1 on error.
ssize_t readBlock(int fd, std::string& into) {
    const std::size_t end = into.size();
    // The string grows by a whole block so read can fill it in place, then shrinks to the bytes
    // actually read; on end or error it returns to its old size.
    into.resize(end + kBlock);
    ssize_t count;
    do {
        count = ::read(fd, into.data() + end, kBlock);
    } while (count < 0 && errno == EINTR);
    into.resize(end + static_cast<std::size_t>(count > 0 ? count : 0));
    return count;
}

}  // namespace

bool LineReader::fill() {
    if (ended_) return false;
    // Used lines are discarded only here, just before more is read: the unread tail moves to the
    // front and start_ becomes 0.
    buffer_.erase(0, start_);
    start_ = 0;
    // End of input and a read error both end the reader for good; later calls return false without
    // reading.
    if (readBlock(fd_, buffer_) <= 0) ended_ = true;
    return !ended_;
}

bool LineReader::next(std::string& line) {
    // searched keeps bytes already scanned for '\n' from being scanned again after each fill.
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            line.assign(buffer_, start_, end - start_);
            start_ = end + 1;
            return true;
        }
        // Example: start_ 10 in a 50-byte buffer leaves a 40-byte partial line; after fill it
        // starts at 0, so the search resumes at 40.
        searched = buffer_.size() - start_;  // offset after fill moves the line to the front
        if (!fill()) break;
    }
    // At the end, leftover bytes without a final '\n' form the last line; an empty remainder gives
    // no line.
    if (start_ >= buffer_.size()) return false;
    line.assign(buffer_, start_);
    start_ = buffer_.size();
    return true;
}

void OutputBuffer::write(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= kBlock) flush();
}

void OutputBuffer::writeLine(std::string_view text) {
    pending_.reserve(pending_.size() + text.size() + 1);
    pending_.append(text);
    pending_ += '\n';
    if (pending_.size() >= kBlock) flush();
}

bool OutputBuffer::flush() {
    // Pending text is dropped even after an error, so the buffer stays small; EIO stands in when
    // errno is 0, which keeps error_ nonzero.
    if (error_ == 0 && !writeAll(fd_, pending_)) error_ = errno != 0 ? errno : EIO;
    pending_.clear();
    return error_ == 0;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        // A write that takes no bytes would loop forever, so it fails with errno set to EIO.
        if (count == 0) errno = EIO;
        if (count <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    auto content = readAll(fd);  // a folder reads as EISDIR
    ::close(fd);
    return content;
}

std::optional<std::string> readAll(int fd) {
    std::string content;
    ssize_t count;
    while ((count = readBlock(fd, content)) > 0) {
    }
    // A read error discards everything read so far; the caller gets nothing, not part of the
    // content.
    if (count < 0) return std::nullopt;
    return content;
}

}  // namespace lz::cli
