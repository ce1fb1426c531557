#pragma once
// Text files of editor lines. Reading splits at CR LF, a lone CR or a lone
// LF, keeps at most 1000 lines of at most 32,767 characters, and reads the
// bytes as code page 936 unless they are UTF-8 (a byte-order mark, or valid
// UTF-8 holding multi-byte sequences). Writing gives code page 936 with CR LF.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/state_record.h"

namespace lz {

inline constexpr std::size_t kMaxTextFileLineLength = 32767;

struct TextFileLines {
    std::vector<std::u16string> lines;
    bool lineCut = false;  // some line was longer than kMaxTextFileLineLength
};

// Takes a file's bytes in chunks; the caller stops feeding once full().
class TextFileReader {
public:
    void feed(std::string_view bytes);
    // 1000 lines have ended: the rest of the file is not wanted.
    bool full() const { return lines_.size() >= static_cast<std::size_t>(kLineCount); }
    TextFileLines finish();

private:
    void endLine();

    std::vector<std::string> lines_;  // raw bytes of each line, each kept short
    std::string current_;
    bool currentCut_ = false;
    bool anyCut_ = false;
    bool afterCarriageReturn_ = false;
    bool started_ = false;  // some byte has come since the start or the last break
};

TextFileLines readTextFile(std::string_view bytes);

// Lines 1 up to the last that holds text, each followed by CR LF, in code
// page 936; an empty text when no line holds text.
std::string textFileImage(const StateRecord& record);

// The name a save goes to: ".TXT" is appended unless the chosen name already
// ends with ".txt" in any case.
std::u16string textFileTarget(std::u16string_view chosen);

// Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF) decoded
// to UTF-16; false when the bytes are not UTF-8. A sequence cut off at the
// end is dropped when allowCutEnd.
bool decodeUtf8(std::string_view bytes, std::u16string& out, bool allowCutEnd = false);

}  // namespace lz
