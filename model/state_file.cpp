/*
 * Writes a StateRecord into the state file's packed little-endian bytes and reads it back.
 * visitFields walks the fields in file order and is instantiated once with Writer and once with
 * Reader, so both directions share a single field order. Writer encodes texts into code page 936,
 * prefixes each with a 16-bit length and cuts any longer text at a whole character, noting that in
 * textCut. Reader stops at the first field whose bytes are not all present, leaving later fields
 * as the caller had them.
 */
#include "model/state_file.h"

#include <bit>
#include <cstdint>
#include <type_traits>

#include "model/code_page_936.h"

namespace lz {
namespace {

// Count of text fields used only to bound the image size in maxStateImageSize.
constexpr std::size_t kTextCount = kLineCount + kMaxFormulas + 1 + 2;  // lines, formulas, font, sound

// Appends bytes; both its members always return true, so visitFields never stops early while
// writing.
class Writer {
public:
    std::string bytes;
    bool textCut = false;

    template <typename T>
    bool number(const T& value) {
        using U = std::make_unsigned_t<
            std::conditional_t<sizeof(T) == 2, std::int16_t, std::int32_t>>;
        U bits;
        if constexpr (std::is_floating_point_v<T>) {
            bits = std::bit_cast<U>(value);
        } else {
            bits = static_cast<U>(value);
        }
        // Low byte first: an int16 of 300 gives 0x2C then 0x01, and -1 gives 0xFF 0xFF.
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        }
        return true;
    }

    bool text(const std::u16string& value) {
        std::string encoded = toCodePage936(value);
        if (encoded.size() > kMaxTextBytes) {
            // Cutting at a whole character keeps a two-byte character from losing its second byte.
            encoded.resize(wholeCharacterPrefix(encoded, kMaxTextBytes));
            textCut = true;
        }
        // After the cut the size is at most 65535, so it fits the 16-bit count.
        number(static_cast<std::uint16_t>(encoded.size()));
        bytes += encoded;
        return true;
    }

private:
    // In code page 936 a byte 0x81..0xFE leads a two-byte character.
    static std::size_t wholeCharacterPrefix(const std::string& encoded, std::size_t limit) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < encoded.size();) {
            auto byte = static_cast<unsigned char>(encoded[i]);
            std::size_t next = i + (byte >= 0x81 && byte <= 0xFE ? 2 : 1);
            if (next > limit) break;
            end = i = next;
        }
        return end;
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <typename T>
    bool number(T& value) {
        using U = std::make_unsigned_t<
            std::conditional_t<sizeof(T) == 2, std::int16_t, std::int32_t>>;
        // pos_ never passes the end, so the subtraction cannot wrap; a short read changes neither
        // value nor pos_.
        if (bytes_.size() - pos_ < sizeof(T)) return false;
        U bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Rebuilds the value low byte first, the reverse of Writer::number.
            bits |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(bytes_[pos_ + i]))
                                   << (8 * i));
        }
        pos_ += sizeof(T);
        if constexpr (std::is_floating_point_v<T>) {
            value = std::bit_cast<T>(bits);
        } else {
            value = static_cast<T>(bits);
        }
        return true;
    }

    bool text(std::u16string& value) {
        std::uint16_t length = 0;
        const std::size_t start = pos_;
        if (!number(length)) return false;
        if (bytes_.size() - pos_ < length) {
            // A length without all its bytes rewinds over the length too, and value keeps what it
            // held.
            pos_ = start;
            return false;
        }
        value = fromCodePage936(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Visits the record's fields in file order; stops at the first visit that fails.
template <typename Record, typename Io>
bool visitFields(Record& r, Io& io) {
    // The same function drives both directions, so the lines always come first and the order below
    // is the file's order; with Writer the record is const.
    for (auto& line : r.lines) {
        if (!io.text(line)) return false;
    }
    return io.number(r.decimals) && io.number(r.groupThousands) &&
           io.number(r.groupTenThousands) && io.number(r.copyResult) &&
           io.number(r.saveOnClose) && io.text(r.fontName) && io.number(r.fontSize) &&
           io.number(r.fontBold) && io.number(r.fontItalic) && io.number(r.fontStrikethrough) &&
           io.number(r.fontUnderline) && io.number(r.replaceInput) && [&] {
               // The formulas loop sits inside the && chain so it runs in place, after
               // replaceInput and before the window fields.
               for (auto& formula : r.formulas) {
                   if (!io.text(formula)) return false;
               }
               return true;
           }() && io.number(r.windowLeft) && io.number(r.windowTop) &&
           io.number(r.windowHeight) && io.number(r.windowWidth) && io.text(r.keySound) &&
           io.number(r.voice) && io.number(r.scrollColumn) && io.number(r.topLine) &&
           io.number(r.caretColumn) && io.number(r.caretLine) && io.number(r.selStartColumn) &&
           io.number(r.selStartLine) && io.number(r.selEndColumn) && io.number(r.selEndLine);
}

}  // namespace

StateImage encodeStateRecord(const StateRecord& record) {
    Writer writer;
    writer.bytes.reserve(4096);
    // The result is not checked because Writer never fails.
    visitFields(record, writer);
    return {std::move(writer.bytes), writer.textCut};
}

bool decodeStateRecord(std::string_view bytes, StateRecord& record) {
    Reader reader(bytes);
    // On false, every field read whole before the short one is already set.
    return visitFields(record, reader);
}

std::size_t maxStateImageSize() {
    // Bytes of the numeric fields: five 16-bit fields before the font name, six 16-bit font and
    // input flags, four floats for the window, the 16-bit voice flag, and eight 32-bit view and
    // selection fields, 72 bytes in all.
    constexpr std::size_t numbers = 5 * 2 + 6 * 2 + 4 * 4 + 2 + 8 * 4;
    // Each text takes at most its 2-byte length plus kMaxTextBytes.
    return kTextCount * (2 + kMaxTextBytes) + numbers;
}

}  // namespace lz
