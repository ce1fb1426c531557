#pragma once
// Places of controls given in twips, as Qt rectangles in pixels.
#include <QRect>

#include "model/twips.h"

namespace lz {

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace lz
