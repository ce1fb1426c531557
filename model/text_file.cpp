#include "model/text_file.h"

#include "model/code_page_936.h"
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

}  // namespace

bool decodeUtf8(std::string_view bytes, std::u16string& out, bool allowCutEnd) {
    out.clear();
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t value = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, value = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, value = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, value = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size()) {
            for (std::size_t k = i + 1; k < bytes.size(); ++k) {
                if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80) return false;
            }
            return allowCutEnd;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = (value << 6) | (next & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        if (value >= 0x10000) {
            value -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(value));
        }
        i += length;
    }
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
    int last = kLineCount;
    while (last >= 1 && lineAt(record, last).empty()) --last;
    std::u16string text;
    for (int n = 1; n <= last; ++n) {
        text += lineAt(record, n);
        text += u"\r\n";
    }
    return toCodePage936(text);
}

std::u16string textFileTarget(std::u16string_view chosen) {
    std::u16string target(chosen);
    if (!target.ends_with(u".TXT")) target += u".TXT";
    return target;
}

}  // namespace lz
