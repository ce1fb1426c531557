/*
 * Implements the editor model's surface, scroll-bar and sound ports over Qt. WidgetSurface
 * measures text in the area's font with kerning off, caching each character's advance until
 * fontChanged clears the cache. QtScrollBar forwards to a QScrollBar. FolderSoundPlayer finds a
 * file in its folder before asking Services to play it.
 */
#include "window/editor_ports_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QWidget>

#include <cmath>

#include "controls/services.h"
#include "model/key_sound_list.h"

namespace lz {

// C0 controls below 0x20, plus DEL and the C1 range 0x7F to 0x9F.
bool isControlCharacter(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

int WidgetSurface::width() const { return area_.width(); }

int WidgetSurface::height() const { return area_.height(); }

QFont WidgetSurface::paintFont() const {
    QFont font = area_.font();
    font.setKerning(false);
    return font;
}

int WidgetSurface::letterHeight() const {
    return static_cast<int>(std::lround(QFontMetricsF(paintFont()).height()));
}

void WidgetSurface::fontChanged() { advances_.clear(); }

qreal WidgetSurface::advance(char16_t c) const {
    auto found = advances_.constFind(c);
    if (found != advances_.constEnd()) return *found;
    const qreal width = QFontMetricsF(paintFont()).horizontalAdvance(QChar(isControlCharacter(c) ? u'0' : c));
    advances_.insert(c, width);
    return width;
}

// widths[k] is the width of the first k units, rounded from the fractional running sum so errors
// do not pile up: advances of 7.4 give 0, 7, 15, 22 rather than 0, 7, 14, 21.
void WidgetSurface::prefixWidths(std::u16string_view text, std::vector<int>& widths) const {
    widths.resize(text.size() + 1);
    widths[0] = 0;
    qreal sum = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (QChar::isHighSurrogate(c) && k + 1 < text.size() && QChar::isLowSurrogate(text[k + 1])) {
            // A pair is measured whole; its second half adds nothing.
            const QString pair = QString::fromUtf16(text.data() + k, 2);
            sum += QFontMetricsF(paintFont()).horizontalAdvance(pair);
            // The offset between the two halves gets the pair's full width, the same as the offset
            // after it.
            widths[k + 1] = static_cast<int>(std::lround(sum));
            ++k;
        } else {
            sum += advance(c);
        }
        widths[k + 1] = static_cast<int>(std::lround(sum));
    }
}

int QtScrollBar::value() const { return bar_.value(); }

int QtScrollBar::maximum() const { return bar_.maximum(); }

void QtScrollBar::setValue(int value) { bar_.setValue(value); }

// A maximum below the bar's minimum is raised to it, so the range never inverts.
void QtScrollBar::setMaximum(int maximum) { bar_.setMaximum(std::max(maximum, bar_.minimum())); }

void FolderSoundPlayer::play(const std::u16string& fileName) {
    QString path = folder_ + QString::fromStdU16String(fileName);
    // If neither the exact name nor a case variant is found, the unchanged path still goes to
    // playSound.
    if (!QFileInfo::exists(path)) {
        // The settings list key sounds upper-cased; the file may be named in another case.
        std::vector<std::u16string> names;
        for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            names.push_back(name.toStdU16String());
        }
        if (const auto found = findNameIgnoringCase(names, fileName)) {
            path = folder_ + QString::fromStdU16String(*found);
        }
    }
    services_.playSound(path);
}

}  // namespace lz
