#pragma once
// The text an evaluation rewrites, held as a gap buffer: a splice costs the
// distance from the previous splice plus the inserted length, so stages that
// splice from left to right (or right to left) stay linear in the line length.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace lz {

class WorkingText {
public:
    static constexpr std::size_t npos = std::u16string::npos;

    WorkingText() = default;
    explicit WorkingText(std::u16string_view text);
    // Takes over the text's buffer, the gap at its end.
    explicit WorkingText(std::u16string&& text);
    explicit WorkingText(const char16_t* text) : WorkingText(std::u16string_view(text)) {}

    std::size_t size() const { return buffer_.size() - (gapEnd_ - gapStart_); }
    // The character at i; a position at or past the end reads as u'\0'.
    char16_t operator[](std::size_t i) const {
        if (i < gapStart_) return buffer_[i];
        std::size_t at = i + (gapEnd_ - gapStart_);
        return at < buffer_.size() ? buffer_[at] : u'\0';
    }

    // Replaces count characters at pos (clamped to the end) by value.
    void replace(std::size_t pos, std::size_t count, std::u16string_view value);

    // The first position at or after from that holds one of chars.
    std::size_t findFirstOf(std::u16string_view chars, std::size_t from = 0) const;
    // The last position before `before` holding a character from lo to hi.
    std::size_t findLastInRange(char16_t lo, char16_t hi, std::size_t before) const;
    // The first position at or after from where needle starts.
    std::size_t find(std::u16string_view needle, std::size_t from = 0) const;
    // Where the run of characters that satisfy keep and end before end
    // starts, and where the run from start on ends: walks over the buffer
    // itself, for runs of tens of thousands of digits.
    template <typename Keep>
    std::size_t runStartBefore(std::size_t end, Keep keep) const;
    template <typename Keep>
    std::size_t runEndFrom(std::size_t start, Keep keep) const;
    // The ")" that closes the "(" at open, or npos.
    std::size_t closingParenthesis(std::size_t open) const;

    std::u16string substr(std::size_t pos, std::size_t count = npos) const;
    // The characters [pos, pos + count) without a copy; valid until the next change.
    std::u16string_view contiguous(std::size_t pos, std::size_t count);
    std::u16string str() const { return substr(0); }
    // The whole text, the buffer handed over: the working text is left empty.
    std::u16string release();

private:
    bool startsWithAt(std::size_t pos, std::u16string_view text) const;
    void moveGapTo(std::size_t pos);
    void reserveGap(std::size_t needed);

    std::u16string buffer_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

template <typename Keep>
std::size_t WorkingText::runStartBefore(std::size_t end, Keep keep) const {
    const std::size_t gap = gapEnd_ - gapStart_;
    std::size_t i = std::min(end, size());
    while (i > gapStart_ && keep(buffer_[i - 1 + gap])) --i;
    if (i > gapStart_) return i;
    while (i > 0 && keep(buffer_[i - 1])) --i;
    return i;
}

template <typename Keep>
std::size_t WorkingText::runEndFrom(std::size_t start, Keep keep) const {
    const std::size_t gap = gapEnd_ - gapStart_;
    const std::size_t length = size();
    std::size_t i = std::min(start, length);
    while (i < gapStart_ && keep(buffer_[i])) ++i;
    if (i < gapStart_) return i;
    while (i < length && keep(buffer_[i + gap])) ++i;
    return i;
}

}  // namespace lz
