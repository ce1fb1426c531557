/*
 * Implements the gap buffer: buffer_ holds the text with an unused stretch [gapStart_, gapEnd_)
 * inside it, and text position i sits at buffer index i below gapStart_ and at i plus the gap
 * length otherwise. replace moves the gap to the splice point, widens it over the deleted
 * characters and writes the new ones into it, so splices close to each other move little text. The
 * searches scan the part before the gap, then the part after it, and turn buffer indexes back into
 * text positions. contiguous may move the gap, so views it handed out earlier go stale.
 */
#include "engine/working_text.h"

#include <algorithm>
#include <utility>

#include "engine/char_scan.h"

namespace lz {

WorkingText::WorkingText(std::u16string_view text)
    : buffer_(text), gapStart_(text.size()), gapEnd_(text.size()) {}

WorkingText::WorkingText(std::u16string&& text)
    : buffer_(std::move(text)), gapStart_(buffer_.size()), gapEnd_(buffer_.size()) {}

// Moves the characters between pos and the gap across it, never the gap's contents, and the gap
// keeps its length. Example: "abcdef" in a buffer of 10 with the gap at [6,10): moveGapTo(2)
// copies "cdef" to [6,10) and the gap becomes [2,6). Callers clamp pos to size() first.
void WorkingText::moveGapTo(std::size_t pos) {
    if (pos < gapStart_) {
        std::size_t n = gapStart_ - pos;
        // copy_backward because the destination lies to the right of the source and the two
        // overlap when the gap is shorter than n.
        std::copy_backward(buffer_.begin() + pos, buffer_.begin() + gapStart_,
                           buffer_.begin() + gapEnd_);
        gapStart_ -= n;
        gapEnd_ -= n;
    } else if (pos > gapStart_) {
        std::size_t n = pos - gapStart_;
        // A plain forward copy fits here because the destination lies to the left of the source.
        std::copy(buffer_.begin() + gapEnd_, buffer_.begin() + gapEnd_ + n,
                  buffer_.begin() + gapStart_);
        gapStart_ += n;
        gapEnd_ += n;
    }
}

void WorkingText::reserveGap(std::size_t needed) {
    std::size_t gap = gapEnd_ - gapStart_;
    if (gap >= needed) return;
    // Growth of at least half the buffer plus 16 keeps repeated insertions amortised. Example:
    // buffer 100, gap 0, needed 5 gives grow = max(5, 66) = 66. The insert at gapEnd_ shifts the
    // text after the gap to the right, and gapEnd_ follows it.
    std::size_t grow = std::max(needed - gap, buffer_.size() / 2 + 16);
    buffer_.insert(buffer_.begin() + gapEnd_, grow, u'\0');
    gapEnd_ += grow;
}

void WorkingText::replace(std::size_t pos, std::size_t count, std::u16string_view value) {
    std::size_t length = size();
    pos = std::min(pos, length);
    count = std::min(count, length - pos);
    // The gap must sit at pos before gapEnd_ grows, because growing it is what deletes: the count
    // characters become gap with no copying, and reserveGap then counts them as room already
    // there. Example: replace(2, 3, u"xy") on "abcdefg" swallows "cde" and writes "xy", giving
    // "abxyfg".
    moveGapTo(pos);
    gapEnd_ += count;
    reserveGap(value.size());
    std::copy(value.begin(), value.end(), buffer_.begin() + gapStart_);
    gapStart_ += value.size();
}

namespace {

// The first index in [from, end) of data holding one of chars, or end. The
// stages look for one or two signs at a time; long digit runs are crossed
// several times per evaluation.
std::size_t firstOf(const char16_t* data, std::size_t from, std::size_t end, std::u16string_view chars) {
    // A single character is passed twice, so the same two-character scan serves both cases.
    if (chars.size() == 1) return scanForEither(data, from, end, chars[0], chars[0]);
    if (chars.size() == 2) return scanForEither(data, from, end, chars[0], chars[1]);
    while (from < end && chars.find(data[from]) == std::u16string_view::npos) ++from;
    return from;
}

}  // namespace

std::size_t WorkingText::findFirstOf(std::u16string_view chars, std::size_t from) const {
    if (from < gapStart_) {
        std::size_t at = firstOf(buffer_.data(), from, gapStart_, chars);
        if (at < gapStart_) return at;
        from = gapStart_;
    }
    const std::size_t end = buffer_.size();
    // from is a text position, so it is shifted by the gap length into the part after the gap, and
    // a hit is shifted back.
    std::size_t at = firstOf(buffer_.data(), from + (gapEnd_ - gapStart_), end, chars);
    return at < end ? at - (gapEnd_ - gapStart_) : npos;
}

std::size_t WorkingText::findLastInRange(char16_t lo, char16_t hi, std::size_t before) const {
    before = std::min(before, size());
    const std::size_t gap = gapEnd_ - gapStart_;
    // Searching backwards, the part after the gap is scanned first, so the last match overall is
    // found; only if it has none is the part before the gap scanned.
    if (before > gapStart_) {
        const std::size_t end = before + gap;
        const std::size_t at = scanBackForRange(buffer_.data(), gapEnd_, end, lo, hi);
        if (at != end) return at - gap;
    }
    const std::size_t end = std::min(before, gapStart_);
    const std::size_t at = scanBackForRange(buffer_.data(), 0, end, lo, hi);
    return at != end ? at : npos;
}

bool WorkingText::startsWithAt(std::size_t pos, std::u16string_view text) const {
    // The length check comes first, so operator[] never reads its past-the-end u'\0'; operator[]
    // lets the comparison cross the gap.
    if (pos > size() || size() - pos < text.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if ((*this)[pos + k] != text[k]) return false;
    }
    return true;
}

std::size_t WorkingText::find(std::u16string_view needle, std::size_t from) const {
    // An empty needle matches at from itself, while from lies within the text or at its end.
    if (needle.empty()) return from <= size() ? from : npos;
    std::size_t at = findFirstOf(needle.substr(0, 1), from);
    while (at != npos && !startsWithAt(at, needle)) at = findFirstOf(needle.substr(0, 1), at + 1);
    return at;
}

// Each "(" after open deepens the nesting and each ")" closes one, so the match is the ")" met at
// depth 0. Example: "(a(b)c)" with open 0 gives 6. The character at open itself is not checked.
std::size_t WorkingText::closingParenthesis(std::size_t open) const {
    int depth = 0;
    for (std::size_t i = findFirstOf(u"()", open + 1); i != npos; i = findFirstOf(u"()", i + 1)) {
        if ((*this)[i] == u'(') {
            ++depth;
        } else if (depth == 0) {
            return i;
        } else {
            --depth;
        }
    }
    return npos;
}

std::u16string_view WorkingText::contiguous(std::size_t pos, std::size_t count) {
    std::size_t length = size();
    pos = std::min(pos, length);
    count = std::min(count, length - pos);
    // The gap moves only when the range straddles gapStart_, and then to the range's end, so the
    // range lies whole before it. Example: gap [3,8), pos 1, count 4 gives moveGapTo(5).
    if (pos < gapStart_ && pos + count > gapStart_) moveGapTo(pos + count);
    std::size_t at = pos < gapStart_ ? pos : pos + (gapEnd_ - gapStart_);
    return std::u16string_view(buffer_.data() + at, count);
}

std::u16string WorkingText::substr(std::size_t pos, std::size_t count) const {
    std::size_t length = size();
    if (pos >= length) return {};
    count = std::min(count, length - pos);
    std::u16string out;
    out.reserve(count);
    std::size_t end = pos + count;
    // Copies the piece before the gap, then the piece after it, so the gap never moves and the
    // method can stay const.
    if (pos < gapStart_) {
        out.append(buffer_, pos, std::min(end, gapStart_) - pos);
    }
    if (end > gapStart_) {
        std::size_t from = std::max(pos, gapStart_);
        out.append(buffer_, from + (gapEnd_ - gapStart_), end - from);
    }
    return out;
}

std::u16string WorkingText::release() {
    // With the gap at the end, the text is a prefix of buffer_, and resize cuts the gap off before
    // the buffer is handed over.
    moveGapTo(size());
    buffer_.resize(gapStart_);
    gapStart_ = gapEnd_ = 0;
    return std::move(buffer_);
}

}  // namespace lz
