/*
 * Builds the first-start record, repairs the window place and view fields of a loaded record, and
 * converts the window's place and the editor's font between the record's fields and the window.
 * Window coordinates are kept in twips as floats and converted to pixels through twipsToPixels and
 * kTwipsPerPixel. On load, clampWindowPlace and clampView repair the record, then windowPlaceOf
 * and recordFont read it; at close, storeWindowPlace and storeRecordFont write back.
 */
#include "model/state_defaults.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lz {

StateRecord defaultStateRecord(float screenWidthTwips, float screenHeightTwips) {
    StateRecord r;
    // Flags use -1 for true: save on close, bold, input replacement and voice start on; every
    // field not set here keeps StateRecord's zero.
    r.decimals = 24;
    r.saveOnClose = -1;
    r.fontName = u"宋体";
    r.fontSize = 14;
    r.fontBold = -1;
    r.replaceInput = -1;
    r.formulas = defaultFormulas();
    // The corner starts at half the screen's width and height, in twips.
    r.windowLeft = screenWidthTwips / 2;
    r.windowTop = screenHeightTwips / 2;
    // Height and width in twips, both above kMinWindowHeight and kMinWindowWidth.
    r.windowHeight = 4100;
    r.windowWidth = 5400;
    r.keySound = u"键音01.WAV";
    r.voice = -1;
    return r;
}

void clampWindowPlace(StateRecord& r, float screenWidthTwips, float screenHeightTwips) {
    // A NaN from a damaged file fails every comparison; treat it as off screen.
    if (!(r.windowLeft <= screenWidthTwips)) r.windowLeft = screenWidthTwips / 2;
    if (!(r.windowTop <= screenHeightTwips)) r.windowTop = screenHeightTwips / 2;
    // Runs after the upper checks, so a NaN has already become the centre and only true negatives
    // reach 0.
    if (r.windowLeft < 0) r.windowLeft = 0;
    if (r.windowTop < 0) r.windowTop = 0;
    // Written as "not at least" so a NaN size is also raised to the least size.
    if (!(r.windowWidth >= kMinWindowWidth)) r.windowWidth = kMinWindowWidth;
    if (!(r.windowHeight >= kMinWindowHeight)) r.windowHeight = kMinWindowHeight;
}

void clampView(StateRecord& r) {
    if (r.topLine <= 0) r.topLine = 1;
    if (r.topLine > kLineCount) r.topLine = kLineCount;
    if (r.scrollColumn < 0) r.scrollColumn = 0;
    if (r.scrollColumn > kMaxScrollColumn) r.scrollColumn = kMaxScrollColumn;
    if (r.caretColumn <= 0) r.caretColumn = 1;
    if (r.caretLine <= 0) r.caretLine = 1;
    if (r.caretLine > kLineCount) r.caretLine = kLineCount;
}

PixelRect windowPlaceOf(const StateRecord& r) {
    return {twipsToPixels(r.windowLeft), twipsToPixels(r.windowTop), twipsToPixels(r.windowWidth),
            twipsToPixels(r.windowHeight)};
}

void storeWindowPlace(const PixelRect& inner, int frameLeft, int frameTop, bool placeKnown,
                      StateRecord& r) {
    // Converts pixels to twips; the long long argument lets the corner subtractions below run
    // without int overflow.
    const auto twips = [](long long pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; };
    // The size is always stored; the corner is stored only when the platform reports it.
    r.windowHeight = twips(inner.height);
    r.windowWidth = twips(inner.width);
    if (!placeKnown) return;
    // The frame's corner is the inner corner less the frame's offset: inner.left 108 with
    // frameLeft 8 stores 100 pixels' worth of twips.
    r.windowLeft = twips(static_cast<long long>(inner.left) - frameLeft);
    r.windowTop = twips(static_cast<long long>(inner.top) - frameTop);
}

std::optional<FontChoice> recordFont(const StateRecord& r) {
    // No font is given for an empty name or a size outside 1 to 400 points, for example a size of
    // 0.
    if (r.fontName.empty() || r.fontSize < kSmallestFontSize || r.fontSize > kLargestFontSize) {
        return std::nullopt;
    }
    FontChoice font;
    font.family = r.fontName;
    font.pointSize = r.fontSize;
    // Any nonzero flag counts as set, not only -1.
    font.bold = r.fontBold != 0;
    font.italic = r.fontItalic != 0;
    font.underline = r.fontUnderline != 0;
    font.strikeout = r.fontStrikethrough != 0;
    return font;
}

void storeRecordFont(const FontChoice& font, StateRecord& r) {
    r.fontBold = flagOf(font.bold);
    r.fontItalic = flagOf(font.italic);
    r.fontStrikethrough = flagOf(font.strikeout);
    r.fontUnderline = flagOf(font.underline);
    r.fontName = font.family;
    // A size beyond what the field holds (none the editor shows) keeps to its range.
    const double size = std::isnan(font.pointSize) ? 0 : std::clamp(font.pointSize, 0.0, 32767.0);
    // std::lround rounds halves away from zero, so 14.5 points are stored as 15.
    r.fontSize = static_cast<std::int16_t>(std::lround(size));
}

}  // namespace lz
