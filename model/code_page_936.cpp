/*
 * Converts between UTF-16 text and code page 936 bytes through iconv, passing through a UTF-16LE
 * byte string in both directions. Each thread keeps one descriptor per direction and resets it
 * before each run. When iconv cannot open a converter, that direction keeps ASCII as is and turns
 * every other unit into "?".
 */
#include "model/code_page_936.h"

#include <iconv.h>

#include <cerrno>

namespace lz {
namespace {

// One conversion descriptor per direction and thread: iconv keeps state in it.
class Converter {
public:
    // iconv_open gives (iconv_t)-1 on failure; ok tests for that and the destructor closes only a
    // real descriptor.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts input; on a sequence it cannot convert it appends replacement
    // and skips what skip(in, left) says. Returns the output bytes.
    template <typename Skip>
    std::string run(const char* in, std::size_t left, std::string_view replacement, Skip skip) {
        // Resets the descriptor's shift state, so a run that stopped midway does not affect this
        // one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[4096];
        while (left > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            // Output is collected in 4096-byte chunks; E2BIG means the chunk filled, so it is
            // appended and the loop goes on.
            std::size_t done = iconv(cd_, const_cast<char**>(&in), &left, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            // Success means all input was taken.
            if (done != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ: an unconvertible sequence; EINVAL: an incomplete one at the end.
            out.append(replacement);
            // An incomplete sequence at the end is dropped whole behind a single replacement.
            std::size_t n = errno == EINVAL ? left : skip(in, left);
            in += n;
            left -= n;
        }
        return out;
    }

private:
    iconv_t cd_;
};

Converter& encoder() {
    // thread_local, because the descriptor carries conversion state between calls.
    thread_local Converter c("CP936", "UTF-16LE");
    return c;
}

Converter& decoder() {
    thread_local Converter c("UTF-16LE", "CP936");
    return c;
}

bool isHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Little-endian: the bytes 0x34 0x12 give 0x1234.
unsigned unitAt(const char* p) {
    return static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8;
}

}  // namespace

std::string toCodePage936(std::u16string_view text) {
    std::string utf16;
    utf16.reserve(text.size() * 2);
    for (char16_t unit : text) {
        // Low byte first, matching UTF-16LE.
        utf16.push_back(static_cast<char>(unit & 0xFF));
        utf16.push_back(static_cast<char>(unit >> 8));
    }
    Converter& c = encoder();
    if (!c.ok()) {
        std::string ascii;
        for (char16_t unit : text) ascii.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        return ascii;
    }
    return c.run(utf16.data(), utf16.size(), "?", [](const char* in, std::size_t left) {
        // A surrogate pair is skipped as four bytes, so a character outside the BMP yields one
        // "?".
        if (left >= 4 && isHighSurrogate(unitAt(in)) && isLowSurrogate(unitAt(in + 2))) {
            return std::size_t{4};
        }
        return std::size_t{2};
    });
}

std::u16string fromCodePage936(std::string_view bytes) {
    Converter& c = decoder();
    std::u16string text;
    if (!c.ok()) {
        for (char b : bytes) text.push_back(static_cast<unsigned char>(b) < 0x80 ? b : u'?');
        return text;
    }
    // "?" followed by a zero byte is "?" in UTF-16LE; bad input is skipped one byte at a time,
    // each skip adding one "?".
    std::string utf16 = c.run(bytes.data(), bytes.size(), std::string_view("?\0", 2),
                              [](const char*, std::size_t) { return std::size_t{1}; });
    text.reserve(utf16.size() / 2);
    // Bytes are paired back into units; a lone final byte would be left out.
    for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
        text.push_back(static_cast<char16_t>(unitAt(utf16.data() + i)));
    }
    return text;
}

}  // namespace lz
