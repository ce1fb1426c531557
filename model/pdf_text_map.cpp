/*
 * Rewrites a ToUnicode CMap line by line. Inside bfchar and bfrange sections, the destination hex
 * strings are decoded from UTF-16, each character goes through equivalentIdeograph, and a string
 * is re-encoded only when something changed. Every other byte is copied, and the newlines are kept
 * as they were, including on a last line without one.
 */
#include "model/pdf_text_map.h"

#include <cstdio>
#include <vector>

#include "model/radical_ideographs.h"

namespace lz {
namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The characters of a hex string of UTF-16 code units; false when it is not one.
bool decodeUtf16Hex(std::string_view hex, std::u32string& out) {
    // Each code unit takes four hex digits, so an empty string or a length that is not a multiple
    // of 4 is refused and left as it stands.
    if (hex.empty() || hex.size() % 4 != 0) return false;
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        unsigned value = 0;
        for (std::size_t k = i; k < i + 4; ++k) {
            if (!isHexDigit(hex[k])) return false;
            // OR-ing with 0x20 lowers an ASCII letter, so 'C' and 'c' both give 12.
            value = value * 16 + static_cast<unsigned>(hex[k] <= '9' ? hex[k] - '0' : (hex[k] | 0x20) - 'a' + 10);
        }
        units.push_back(static_cast<char16_t>(value));
    }
    out.clear();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // Example: D835 followed by DC00 gives 0x1D400; an unpaired surrogate is kept as its own
        // value.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(u);
        }
    }
    return true;
}

// Writes four upper-case digits per unit and splits a character from 0x10000 up back into a
// surrogate pair, the inverse of decodeUtf16Hex.
std::string utf16Hex(const std::u32string& text) {
    std::string hex;
    char buffer[16];
    for (const char32_t c : text) {
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            std::snprintf(buffer, sizeof buffer, "%04X%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                          static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        } else {
            std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(c));
        }
        hex += buffer;
    }
    return hex;
}

// The hex string with its radicals replaced; as it was when nothing changes.
std::string fixedHex(std::string_view hex) {
    std::u32string text;
    if (!decodeUtf16Hex(hex, text)) return std::string(hex);
    bool changed = false;
    for (char32_t& c : text) {
        const char32_t ideograph = equivalentIdeograph(c);
        changed = changed || ideograph != c;
        c = ideograph;
    }
    // Returning the input when nothing changed keeps its original digits and letter case byte for
    // byte.
    return changed ? utf16Hex(text) : std::string(hex);
}

}  // namespace

// Destinations are the hex strings after the source codes: the second of a
// bfchar line, the third or those in brackets of a bfrange line. A line is
// rewritten only inside a bfchar or bfrange section.
std::string withIdeographsForRadicals(std::string_view map) {
    std::string out;
    out.reserve(map.size());
    enum class Section { none, chars, ranges } section = Section::none;
    std::size_t lineStart = 0;
    while (lineStart < map.size()) {
        std::size_t lineEnd = map.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = map.size();
        const std::string_view line = map.substr(lineStart, lineEnd - lineStart);
        // The marker lines are copied as they are and only switch the section.
        if (line.find("beginbfchar") != std::string_view::npos) section = Section::chars;
        else if (line.find("beginbfrange") != std::string_view::npos) section = Section::ranges;
        else if (line.find("endbfchar") != std::string_view::npos || line.find("endbfrange") != std::string_view::npos)
            section = Section::none;
        else if (section != Section::none) {
            // In bfchar the first hex string is the source; in bfrange the first two are the low
            // and high source codes.
            const std::size_t sourceCodes = section == Section::chars ? 1 : 2;
            // A range onto consecutive characters counts up from its first:
            // left alone unless it holds one code.
            bool fixable = true;
            // A bracketed range lists one destination per code, so it can be rewritten; an
            // unbracketed one gives only a starting destination, which is rewritten only when low
            // equals high.
            if (section == Section::ranges && line.find('[') == std::string_view::npos) {
                const std::size_t first = line.find('<'), second = line.find('<', first + 1);
                fixable = first != std::string_view::npos && second != std::string_view::npos &&
                          line.substr(first, line.find('>', first) - first) ==
                              line.substr(second, line.find('>', second) - second);
            }
            std::size_t hexSeen = 0;
            std::size_t at = 0;
            std::string rewritten;
            while (at < line.size()) {
                if (line[at] != '<') {
                    rewritten += line[at++];
                    continue;
                }
                const std::size_t close = line.find('>', at);
                // A '<' without a closing '>' sends the rest of the line through unchanged.
                if (close == std::string_view::npos) {
                    rewritten += line.substr(at);
                    break;
                }
                const std::string_view hex = line.substr(at + 1, close - at - 1);
                rewritten += '<';
                // Example in bfchar: for <0041> <0042>, hexSeen becomes 1 and then 2, so only the
                // second string is passed to fixedHex.
                rewritten += ++hexSeen > sourceCodes && fixable ? fixedHex(hex) : std::string(hex);
                rewritten += '>';
                at = close + 1;
            }
            out += rewritten;
            if (lineEnd < map.size()) out += '\n';
            lineStart = lineEnd + 1;
            continue;
        }
        out += line;
        if (lineEnd < map.size()) out += '\n';
        lineStart = lineEnd + 1;
    }
    return out;
}

}  // namespace lz
