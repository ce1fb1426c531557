#include "model/text_file.h"

#include <unicode/ustring.h>

#include <cstdint>

#include "model/code_page_936.h"
#include "model/file_suffix.h"
#include "model/line_text.h"

namespace lz {
namespace {

// A line keeps no more bytes than kMaxTextFileLineLength characters can take
// in either encoding (at most 4 bytes a character), plus one so a cut shows.
constexpr std::size_t kMaxLineBytes = 4 * kMaxTextFileLineLength + 1;

bool hasByteOrderMark(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF"); }

bool holdsMultiByte(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        for (const char c : line) {
            if (static_cast<unsigned char>(c) >= 0x80) return true;
        }
    }
    return false;
}

// Cuts text to the longest length, and keeps a surrogate pair whole.
bool cutLine(std::u16string& text) {
    if (text.size() <= kMaxTextFileLineLength) return false;
    std::size_t length = kMaxTextFileLineLength;
    if (text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
    text.resize(length);
    return true;
}

// Without a multi-byte sequence that the end of the bytes cuts short.
std::string_view withoutCutSequence(std::string_view bytes) {
    std::size_t lead = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        if (c >= 0xC0) lead = bytes.size() - back;
        break;
    }
    if (lead == bytes.size()) return bytes;
    const auto c = static_cast<unsigned char>(bytes[lead]);
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    return lead + length > bytes.size() ? bytes.substr(0, lead) : bytes;
}

}  // namespace

bool decodeUtf8(std::string_view bytes, std::u16string& out, bool allowCutEnd) {
    out.clear();
    if (allowCutEnd) bytes = withoutCutSequence(bytes);
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    // UTF-16 never takes more units than UTF-8 takes bytes.
    out.resize(bytes.size());
    std::int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), static_cast<std::int32_t>(out.size()), &length, bytes.data(),
                  static_cast<std::int32_t>(bytes.size()), &error);
    if (U_FAILURE(error)) {
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(length));
    return true;
}

void TextFileReader::feed(std::string_view bytes) {
    for (const char c : bytes) {
        if (full()) return;
        if (c == '\n' && afterCarriageReturn_) {
            afterCarriageReturn_ = false;  // the LF of a CR LF
            continue;
        }
        afterCarriageReturn_ = c == '\r';
        if (c == '\r' || c == '\n') {
            endLine();
            continue;
        }
        started_ = true;
        if (current_.size() < kMaxLineBytes) {
            current_.push_back(c);
        } else {
            currentCut_ = true;
        }
    }
}

void TextFileReader::endLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    anyCut_ = anyCut_ || currentCut_;
    currentCut_ = false;
    started_ = false;
}

TextFileLines TextFileReader::finish() {
    // A final line break adds no line; text after the last break is a line.
    if (started_ && !full()) endLine();
    TextFileLines result;
    result.lineCut = anyCut_;
    bool utf8 = false;
    if (!lines_.empty() && hasByteOrderMark(lines_.front())) {
        lines_.front().erase(0, 3);
        utf8 = true;
    }
    std::vector<std::u16string> decoded(lines_.size());
    if (!utf8 && holdsMultiByte(lines_)) {
        utf8 = true;
        for (std::size_t i = 0; i < lines_.size() && utf8; ++i) {
            utf8 = decodeUtf8(lines_[i], decoded[i], lines_[i].size() >= kMaxLineBytes);
        }
    } else if (utf8) {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (!decodeUtf8(lines_[i], decoded[i], lines_[i].size() >= kMaxLineBytes)) {
                decoded[i] = fromCodePage936(lines_[i]);  // damaged, though marked as UTF-8
            }
        }
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!utf8) decoded[i] = fromCodePage936(lines_[i]);
        if (cutLine(decoded[i])) result.lineCut = true;
    }
    result.lines = std::move(decoded);
    lines_.clear();
    return result;
}

TextFileLines readTextFile(std::string_view bytes) {
    TextFileReader reader;
    reader.feed(bytes);
    return reader.finish();
}

std::string textFileImage(const StateRecord& record) {
    const int last = lastLineWithText(record);
    std::u16string text;
    for (int n = 1; n <= last; ++n) {
        text += lineAt(record, n);
        text += u"\r\n";
    }
    return toCodePage936(text);
}

std::u16string textFileTarget(std::u16string_view chosen) { return withSuffix(chosen, u".TXT"); }

}  // namespace lz
