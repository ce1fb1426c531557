/*
 * Chooses the wav file a key or Enter plays from the record's keySound and voice. With voice 0
 * each key plays keySound. Otherwise digits and signs map to spoken files and other codes fall
 * back to keySound, while Enter plays 等于.wav.
 */
#include "model/key_sounds.h"

#include <string_view>

namespace lz {
namespace {

std::u16string_view spokenFile(char16_t code) {
    switch (code) {
        case u'0': return u"零.wav";
        case u'1': return u"一.wav";
        case u'2': return u"二.wav";
        case u'3': return u"三.wav";
        case u'4': return u"四.wav";
        case u'5': return u"五.wav";
        case u'6': return u"六.wav";
        case u'7': return u"七.wav";
        case u'8': return u"八.wav";
        case u'9': return u"九.wav";
        case u'+': case u'＋': return u"加.wav";
        case u'-': case u'－': return u"减.wav";
        case u'*': case u'×': return u"乘以.wav";
        case u'/': case u'÷': return u"除以.wav";
        case u'(': case u'[': case u'{': return u"左括号.wav";
        case u')': case u']': case u'}': return u"右括号.wav";
        case u'.': return u"点.wav";
        case u'^': case u'＾': return u"寡.wav";
        // An empty view means no spoken file, and keySoundFor then plays keySound.
        default: return {};
    }
}

}  // namespace

bool soundsOn(const StateRecord& record) {
    return !record.keySound.empty() && record.keySound != u"没声";
}

std::optional<std::u16string> keySoundFor(char16_t code, const StateRecord& record) {
    if (!soundsOn(record)) return std::nullopt;
    if (record.voice == 0) return record.keySound;
    // Code 0 is silent only in voice mode; with voice 0 the check above has already returned
    // keySound.
    if (code == 0) return std::nullopt;
    const auto spoken = spokenFile(code);
    if (!spoken.empty()) return std::u16string(spoken);
    return record.keySound;
}

std::optional<std::u16string> enterSoundFor(const StateRecord& record) {
    if (!soundsOn(record)) return std::nullopt;
    if (record.voice != 0) return u"等于.wav";
    return record.keySound;
}

}  // namespace lz
