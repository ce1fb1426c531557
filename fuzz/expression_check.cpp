/*
 * Runs one fuzz input through the evaluator. The bytes before the first NUL become the expression;
 * any NUL-separated pieces after it fill a formula store of its own, with their count in entry 0.
 * A progress object gives up each power after a second, which keeps a run bounded. The result is
 * then checked against the length limit and, unless it is an error text, against the limit on
 * digits after its point.
 */
#include <chrono>
#include <string>
#include <string_view>

#include "engine/evaluator.h"
#include "engine/failure.h"
#include "engine/formulas.h"
#include "fuzz/checks.h"
#include "fuzz/fail.h"

namespace lz::fuzz {
namespace {

// UTF-8 to UTF-16 that keeps encoded surrogates as lone units (the editor can
// hold them); a byte that starts no valid sequence becomes U+FFFD.
std::u16string toUtf16KeepingSurrogates(std::string_view bytes) {
    std::u16string out;
    // No sequence yields more UTF-16 units than it has bytes, so the byte count is enough.
    out.reserve(bytes.size());
    std::size_t i = 0;
    auto continuation = [&](std::size_t k) {
        // The bound check makes a sequence cut off at the end fail, so its lead byte alone becomes
        // U+FFFD and decoding goes on at the next byte.
        return i + k < bytes.size() && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]) & 0x3Fu; };
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        char32_t c = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0 && continuation(1)) {
            c = (lead & 0x1Fu) << 6 | bits(1);
            length = 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && continuation(1) && continuation(2)) {
            c = (lead & 0x0Fu) << 12 | bits(1) << 6 | bits(2);
            length = 3;
            // Three-byte forms of D800 to DFFF are kept as lone units (ED A0 80 gives 0xD800);
            // only overlong forms are replaced, and all three of their bytes are consumed.
            if (c < 0x800) c = 0xFFFD;
        } else if (lead >= 0xF0 && lead < 0xF5 && continuation(1) && continuation(2) &&
                   continuation(3)) {
            c = (lead & 0x07u) << 18 | bits(1) << 12 | bits(2) << 6 | bits(3);
            length = 4;
            // Leads from F5 on are refused above, and the range check here refuses overlong forms
            // and code points past 10FFFF.
            if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
        }
        // Code points beyond the BMP split into a surrogate pair. Example: U+1F600 gives 0xF600
        // after the subtraction, so D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
        if (c >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return out;
}

// Powers may run long: they show their progress and the user can stop them.
// Here every power is stopped after a second, as a patient user would.
class StoppingProgress final : public PowerProgress {
public:
    void begin(std::u16string_view, int, int, bool) override {
        // The clock restarts at each power, so every power gets its own second.
        started_ = std::chrono::steady_clock::now();
    }
    bool step(int) override {
        // Returns true once more than a second has passed since begin, which the class comment
        // describes as stopping the power.
        return std::chrono::steady_clock::now() - started_ > std::chrono::seconds(1);
    }
    void close() override {}

private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace

void checkExpression(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = bytes.find('\0');
    const std::u16string expression = toUtf16KeepingSurrogates(bytes.substr(0, end));

    const FormulaStore* formulas = &defaultFormulas();
    FormulaStore own;
    // Without a NUL, the default formulas are used.
    if (end != std::string_view::npos) {
        std::string_view rest = bytes.substr(end + 1);
        int count = 0;
        // At most kMaxFormulas entries are read, numbered from 1, and any bytes after them are
        // ignored; a trailing NUL adds an empty entry. Example: "1+1\0A\0B" gives entry 1 "A",
        // entry 2 "B" and entry 0 "2".
        while (count < kMaxFormulas) {
            const std::size_t next = rest.find('\0');
            own[static_cast<std::size_t>(++count)] = toUtf16KeepingSurrogates(rest.substr(0, next));
            if (next == std::string_view::npos) break;
            rest.remove_prefix(next + 1);
        }
        const std::string countText = std::to_string(count);
        own[0].assign(countText.begin(), countText.end());
        formulas = &own;
    }

    StoppingProgress progress;
    const std::u16string result = evaluateExpression(expression, *formulas, progress);
    if (result.size() > kMaxTextLength) brokenPromise("a result longer than 32,767 characters");
    if (!isErrorText(result)) {
        const std::size_t point = result.find(u'.');
        // Digits after the point are the characters past it. Example: "3.14" has its point at 1,
        // so 4 - 1 - 1 = 2.
        if (point != std::u16string::npos && result.size() - point - 1 > 200) {
            brokenPromise("a result with more than 200 characters after its point");
        }
    }
}

}  // namespace lz::fuzz
