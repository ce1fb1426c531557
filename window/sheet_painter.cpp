/*
 * Paints a print job onto a paged device. PrintFont measures and draws text one character at a
 * time from raw fonts, caching each character's glyph and the fallback font it came from.
 * paintSheet picks a body size from the widest line, lets layOutPages split the lines into pages,
 * and draws each page's header, rule, body lines and centred footer. With kerning off, a line's
 * drawn width equals the sum of its characters' advances.
 */
#include "window/sheet_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

#include "controls/qt_text.h"
#include "model/page_layout.h"

namespace lz {
namespace {

// The header and footer size stays the same whatever size the body is fitted to.
constexpr double kHeaderPoints = 9;

// 2 for a surrogate pair at at, else 1.
std::size_t characterLength(std::u16string_view text, std::size_t at) {
    // An unpaired surrogate counts as a character of its own.
    return at + 1 < text.size() && QChar::isHighSurrogate(text[at]) && QChar::isLowSurrogate(text[at + 1]) ? 2 : 1;
}

// A font on the device with each character's glyph and advance, cached. A
// character the font lacks takes its glyph from the font Qt falls back to.
class PrintFont : public TextMeasure {
public:
    PrintFont(const QFont& font, QPaintDevice& device)
        : font_(font, &device), device_(device), metrics_(font_, &device) {
        // Slot 0 is the requested font; lookUp appends fallback fonts after it, and Glyph::font
        // indexes this list.
        fonts_.push_back(QRawFont::fromFont(font_));
    }

    struct Glyph {
        qsizetype font = -1;  // in fonts_; -1: nothing to draw (a blank, or no font has it)
        quint32 index = 0;
        double advance = 0;
    };

    const Glyph& glyphOf(const QString& character) const {
        auto found = cache_.find(character);
        if (found != cache_.end()) return *found;
        // A character is looked up once and served from the cache after that; the returned
        // reference is used before the next lookup, because an insert can move entries.
        return *cache_.insert(character, lookUp(character));
    }

    // width looks up its whole argument as one key, so it measures one character; textWidth sums
    // over the characters of a string.
    double width(std::u16string_view text) const override { return glyphOf(toQString(text)).advance; }
    double textWidth(std::u16string_view text) const {
        double total = 0;
        for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
            total += glyphOf(toQString(text.substr(at, characterLength(text, at)))).advance;
        }
        return total;
    }
    // Lines are spaced at 1.15 times the font height, for example 20 device units of height giving
    // 23 per line.
    double lineHeight() const override { return metrics_.height() * 1.15; }
    double ascent() const { return metrics_.ascent(); }

    // Draws text with its left end of the baseline at origin: one glyph run
    // for each font the characters take.
    void draw(QPainter& painter, QPointF origin, std::u16string_view text) const {
        // One glyph list and one position list per font slot; lookups in the loop can append
        // fallback fonts, so both vectors are resized to fonts_ before each use.
        std::vector<QList<quint32>> indexes(static_cast<std::size_t>(fonts_.size()));
        std::vector<QList<QPointF>> positions(indexes.size());
        double x = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = characterLength(text, at);
            const Glyph& glyph = glyphOf(toQString(text.substr(at, length)));
            if (glyph.font >= 0) {
                indexes.resize(static_cast<std::size_t>(fonts_.size()));
                positions.resize(indexes.size());
                indexes[static_cast<std::size_t>(glyph.font)].push_back(glyph.index);
                // Positions are relative to origin, at the running sum of advances; y stays 0
                // because every run shares the baseline.
                positions[static_cast<std::size_t>(glyph.font)].push_back(QPointF(x, 0));
            }
            // Blanks and characters that no font has still move x on, leaving a gap as wide as
            // their measured advance.
            x += glyph.advance;
            at += length;
        }
        for (std::size_t slot = 0; slot < indexes.size(); ++slot) {
            if (indexes[slot].isEmpty()) continue;
            QGlyphRun run;
            run.setRawFont(fonts_[static_cast<qsizetype>(slot)]);
            run.setGlyphIndexes(indexes[slot]);
            run.setPositions(positions[slot]);
            painter.drawGlyphRun(origin, run);
        }
    }

private:
    Glyph lookUp(const QString& character) const {
        Glyph glyph;
        const QRawFont& primary = fonts_.front();
        const QList<quint32> own = primary.isValid() ? primary.glyphIndexesForString(character) : QList<quint32>();
        // Glyph index 0 is the font's missing-glyph mark, so it goes to the fallback path, as does
        // a character that maps to more than one glyph.
        if (own.size() == 1 && own[0] != 0) {
            glyph = {0, own[0], primary.advancesForGlyphIndexes(own).value(0).x()};
            return glyph;
        }
        glyph.advance = metrics_.horizontalAdvance(character);
        // Whitespace keeps its measured advance but no font, so it is never drawn.
        if (character.trimmed().isEmpty()) return glyph;
        // Laid out alone, the character comes in the fallback font's glyph for it.
        QTextLayout layout(character, font_, &device_);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // Anything other than one run of one glyph keeps no glyph and is only advanced over.
        if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return glyph;
        const QRawFont fallback = runs[0].rawFont();
        // A fallback font equal to one already listed reuses that slot, so its characters share a
        // single glyph run when drawn.
        qsizetype slot = fonts_.indexOf(fallback);
        if (slot < 0) {
            fonts_.push_back(fallback);
            slot = fonts_.size() - 1;
        }
        const QList<quint32> index = runs[0].glyphIndexes();
        glyph = {slot, index[0], fallback.advancesForGlyphIndexes(index).value(0).x()};
        return glyph;
    }

    QFont font_;
    QPaintDevice& device_;
    QFontMetricsF metrics_;
    mutable QList<QRawFont> fonts_;
    mutable QHash<QString, Glyph> cache_;
};

// Kerning is off so that drawn widths equal the sums of single-character advances that PrintFont
// works with.
QFont sizedFont(const QFont& font, double points) {
    QFont sized(font);
    sized.setPointSizeF(points);
    sized.setKerning(false);
    return sized;
}

double widestLine(PrintFont& font, const std::vector<std::u16string>& lines) {
    double widest = 0;
    for (const std::u16string& line : lines) widest = std::max(widest, font.textWidth(line));
    return widest;
}

}  // namespace

int paintSheet(QPainter& painter, QPagedPaintDevice& device, const SheetPrintJob& job, int fromPage, int toPage) {
    const double pageWidth = device.width(), pageHeight = device.height();
    // A font sized in pixels reports a point size of -1, and 12 pt is used instead.
    const double editorPoints = job.editorFont.pointSizeF() > 0 ? job.editorFont.pointSizeF() : 12;
    PrintFont atEditorSize(sizedFont(job.editorFont, editorPoints), device);
    // The widest line is measured at the editor's size so that fittedPointSize can scale the body
    // from it to the page width.
    const double points =
        fittedPointSize(editorPoints, widestLine(atEditorSize, job.lines), pageWidth, kMinimumPrintPoints);
    PrintFont body(sizedFont(job.editorFont, points), device);
    PrintFont band(sizedFont(job.editorFont, kHeaderPoints), device);

    const double bandHeight = band.lineHeight() * 2;  // a line of text and a line's room to the body
    // The body gets the page minus a header band and a footer band, but never less than one line's
    // height, so even a very short page holds a line.
    const PageBody room{pageWidth, std::max(body.lineHeight(), pageHeight - 2 * bandHeight)};
    const auto pages = layOutPages(job.lines, body, room, pageHeader(job.printedAt.toStdU16String()),
                                   job.firstLineNumber);
    const int pageCount = static_cast<int>(pages.size());
    // For example, a request for pages 5 to 99 on a 7-page sheet paints pages 5 to 7, and 0 for
    // either end means the first or the last page; last never falls below first.
    const int first = std::clamp(fromPage > 0 ? fromPage : 1, 1, pageCount);
    const int last = std::clamp(toPage > 0 ? toPage : pageCount, first, pageCount);

    painter.setPen(Qt::black);
    for (int n = first; n <= last; ++n) {
        // A new page is started only between pages, since painting begins on the device's first
        // page.
        if (n > first) device.newPage();
        const PrintedPage& page = pages[static_cast<std::size_t>(n - 1)];
        band.draw(painter, QPointF(0, band.ascent()), page.header);
        // The rule lies just under the header text, inside its two-line band.
        const double ruleY = band.lineHeight() * 1.2;
        painter.drawLine(QPointF(0, ruleY), QPointF(pageWidth, ruleY));
        // The first body baseline is one ascent below the band, so the top of the first line meets
        // the band's edge.
        double y = bandHeight + body.ascent();
        for (const PrintedLine& line : page.lines) {
            body.draw(painter, QPointF(0, y), line.text);
            y += body.lineHeight();
        }
        // The footer is centred by its measured width, and its line ends at the bottom edge of the
        // page.
        const QPointF footerAt((pageWidth - band.textWidth(page.footer)) / 2,
                               pageHeight - band.lineHeight() + band.ascent());
        band.draw(painter, footerAt, page.footer);
    }
    // The full page count is returned, even when only part of the range was painted.
    return pageCount;
}

}  // namespace lz
