#include "model/state_defaults.h"

#include <cmath>

namespace lz {

StateRecord defaultStateRecord(float screenWidthTwips, float screenHeightTwips) {
    StateRecord r;
    r.decimals = 24;
    r.saveOnClose = -1;
    r.fontName = u"宋体";
    r.fontSize = 14;
    r.fontBold = -1;
    r.replaceInput = -1;
    r.formulas = defaultFormulas();
    r.windowLeft = screenWidthTwips / 2;
    r.windowTop = screenHeightTwips / 2;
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
    if (r.windowLeft < 0) r.windowLeft = 0;
    if (r.windowTop < 0) r.windowTop = 0;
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

}  // namespace lz
