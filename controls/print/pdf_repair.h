#pragma once
// Qt's PDF files with text that copies and searches as it was written: the
// fonts' ToUnicode maps read radicals back as their ideographs
// (model/pdf_text_map.h). Rewritten with qpdf.
#include <QByteArray>

namespace lz {

// The file with its maps mended; the file as it was when it cannot be read.
QByteArray withReadableText(const QByteArray& pdf);

}  // namespace lz
