#pragma once
// Paints the sheet's printed pages (model/page_layout.h) on a printer, a PDF
// writer or the print preview. Text is drawn glyph by glyph from the font's
// own character map, one glyph a character, so that a PDF keeps every
// character findable: shaping would put digits after Latin letters and
// ligatures on glyphs that no character maps to.
#include <QFont>
#include <QString>

#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace lz {

struct SheetPrintJob {
    std::vector<std::u16string> lines;  // from the first printed line to the last that holds text
    int firstLineNumber = 1;
    QFont editorFont;
    QString printedAt;  // the header's date and time
};

// Paints pages fromPage to toPage (from 1; 0 for the first or the last) on
// a painter open on device, starting a new page between them. Returns the
// number of pages the whole sheet takes.
int paintSheet(QPainter& painter, QPagedPaintDevice& device, const SheetPrintJob& job, int fromPage = 0,
               int toPage = 0);

// The smallest print size, in points, that the fitting to the page width goes to.
inline constexpr double kMinimumPrintPoints = 8;

}  // namespace lz
