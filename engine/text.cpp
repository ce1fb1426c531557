#include "engine/text.h"

#include <unicode/ustring.h>

#include <optional>
#include <type_traits>
#include <utility>

namespace lz {

namespace {

// The text unit by unit when every unit is ASCII (results are mostly digits),
// in one pass that the compiler vectorises; nothing otherwise.
template <typename To, typename From>
std::optional<To> asciiCopy(From from) {
    To out(from.size(), 0);
    unsigned bits = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto unit = static_cast<std::make_unsigned_t<typename From::value_type>>(from[i]);
        bits |= unit;
        out[i] = static_cast<typename To::value_type>(unit);
    }
    if (bits >= 0x80) return std::nullopt;
    return out;
}

}  // namespace

std::u16string fromUtf8(std::string_view utf8) {
    if (auto ascii = asciiCopy<std::u16string>(utf8)) return *std::move(ascii);
    std::u16string out(utf8.size(), u'\0');  // UTF-16 never needs more units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    if (auto ascii = asciiCopy<std::string>(utf16)) return *std::move(ascii);
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace lz
