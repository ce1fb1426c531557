#include "engine/text.h"

#include <unicode/ustring.h>

#include <type_traits>

namespace lz {

namespace {

// Whether every unit is ASCII (results are mostly digits): one pass the
// compiler vectorises.
template <typename Unit>
bool allAscii(const Unit* units, std::size_t count) {
    unsigned bits = 0;
    for (std::size_t i = 0; i < count; ++i) bits |= static_cast<std::make_unsigned_t<Unit>>(units[i]);
    return bits < 0x80;
}

// Unit by unit between ASCII texts of both widths; the areas never overlap.
template <typename To, typename From>
void copyUnits(To* __restrict out, const From* __restrict in, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<To>(in[i]);
}

}  // namespace

std::u16string fromUtf8(std::string_view utf8) {
    if (allAscii(utf8.data(), utf8.size())) {
        std::u16string out(utf8.size(), u'\0');
        copyUnits(out.data(), utf8.data(), utf8.size());
        return out;
    }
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
    if (allAscii(utf16.data(), utf16.size())) {
        std::string out(utf16.size(), '\0');
        copyUnits(out.data(), utf16.data(), utf16.size());
        return out;
    }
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
