#pragma once
// Small helpers of the settings and formula pages: places given in twips
// (15 to a pixel) and the fixed texts as QString.
#include <QRect>
#include <QString>

#include <string_view>

namespace lz::settings_layout {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kPageWidth = 3075;   // twips
inline constexpr int kPageHeight = 2565;  // twips

inline QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

inline QString text(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace lz::settings_layout
