#include "window/sheet_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>

#include <algorithm>

#include "controls/qt_text.h"
#include "model/page_layout.h"

namespace lz {
namespace {

constexpr double kHeaderPoints = 9;

// 2 for a surrogate pair at at, else 1.
std::size_t characterLength(std::u16string_view text, std::size_t at) {
    return at + 1 < text.size() && QChar::isHighSurrogate(text[at]) && QChar::isLowSurrogate(text[at + 1]) ? 2 : 1;
}

// A font on the device with each character's glyph and advance, cached.
class PrintFont : public TextMeasure {
public:
    PrintFont(const QFont& font, QPaintDevice& device)
        : font_(font, &device), raw_(QRawFont::fromFont(font_)), metrics_(font_, &device) {}

    struct Glyph {
        quint32 index = 0;  // 0: the font lacks it; drawn as text, from a fallback font
        double advance = 0;
    };

    const Glyph& glyphOf(const QString& character) const {
        auto found = cache_.find(character);
        if (found != cache_.end()) return *found;
        Glyph glyph;
        const QList<quint32> indexes = raw_.isValid() ? raw_.glyphIndexesForString(character) : QList<quint32>();
        if (indexes.size() == 1 && indexes[0] != 0) {
            glyph.index = indexes[0];
            glyph.advance = raw_.advancesForGlyphIndexes(indexes).value(0).x();
        } else {
            glyph.advance = metrics_.horizontalAdvance(character);
        }
        return *cache_.insert(character, glyph);
    }

    double width(std::u16string_view text) const override {
        return glyphOf(toQString(text)).advance;
    }
    double textWidth(std::u16string_view text) const {
        double total = 0;
        for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
            total += glyphOf(toQString(text.substr(at, characterLength(text, at)))).advance;
        }
        return total;
    }
    double lineHeight() const override { return metrics_.height() * 1.15; }
    double ascent() const { return metrics_.ascent(); }

    // Draws text with its left end of the baseline at origin.
    void draw(QPainter& painter, QPointF origin, std::u16string_view text) {
        QList<quint32> indexes;
        QList<QPointF> positions;
        double x = 0;
        painter.setFont(font_);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = characterLength(text, at);
            const QString character = toQString(text.substr(at, length));
            const Glyph& glyph = glyphOf(character);
            if (glyph.index != 0) {
                indexes.push_back(glyph.index);
                positions.push_back(QPointF(x, 0));
            } else if (!character.trimmed().isEmpty()) {
                painter.drawText(origin + QPointF(x, 0), character);
            }
            x += glyph.advance;
            at += length;
        }
        if (indexes.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(origin, run);
    }

private:
    QFont font_;
    QRawFont raw_;
    QFontMetricsF metrics_;
    mutable QHash<QString, Glyph> cache_;
};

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
    const double editorPoints = job.editorFont.pointSizeF() > 0 ? job.editorFont.pointSizeF() : 12;
    PrintFont atEditorSize(sizedFont(job.editorFont, editorPoints), device);
    const double points =
        fittedPointSize(editorPoints, widestLine(atEditorSize, job.lines), pageWidth, kMinimumPrintPoints);
    PrintFont body(sizedFont(job.editorFont, points), device);
    PrintFont band(sizedFont(job.editorFont, kHeaderPoints), device);

    const double bandHeight = band.lineHeight() * 2;  // a line of text and a line's room to the body
    const PageBody room{pageWidth, std::max(body.lineHeight(), pageHeight - 2 * bandHeight)};
    const auto pages = layOutPages(job.lines, body, room, pageHeader(job.printedAt.toStdU16String()),
                                   job.firstLineNumber);
    const int pageCount = static_cast<int>(pages.size());
    const int first = std::clamp(fromPage > 0 ? fromPage : 1, 1, pageCount);
    const int last = std::clamp(toPage > 0 ? toPage : pageCount, first, pageCount);

    painter.setPen(Qt::black);
    for (int n = first; n <= last; ++n) {
        if (n > first) device.newPage();
        const PrintedPage& page = pages[static_cast<std::size_t>(n - 1)];
        band.draw(painter, QPointF(0, band.ascent()), page.header);
        const double ruleY = band.lineHeight() * 1.2;
        painter.drawLine(QPointF(0, ruleY), QPointF(pageWidth, ruleY));
        double y = bandHeight + body.ascent();
        for (const PrintedLine& line : page.lines) {
            body.draw(painter, QPointF(0, y), line.text);
            y += body.lineHeight();
        }
        band.draw(painter, QPointF((pageWidth - band.textWidth(page.footer)) / 2, pageHeight - band.lineHeight() + band.ascent()),
                  page.footer);
    }
    return pageCount;
}

}  // namespace lz
