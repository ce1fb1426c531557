/*
 * Loads a PDF from memory with qpdf and rewrites the text of each ToUnicode stream through
 * withIdeographsForRadicals. It writes the document back to memory only when some map changed.
 */
#include "controls/print/pdf_repair.h"

// qpdf 11: std::shared_ptr in its interfaces, no PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <string>

#include "model/pdf_text_map.h"

namespace lz {

QByteArray withReadableText(const QByteArray& pdf) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("sheet.pdf", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        bool changed = false;
        for (QPDFObjectHandle object : document.getAllObjects()) {
            // Any dictionary with a ToUnicode key counts, wherever it sits in the file.
            if (!object.isDictionary() || !object.hasKey("/ToUnicode")) continue;
            QPDFObjectHandle map = object.getKey("/ToUnicode");
            if (!map.isStream()) continue;
            // qpdf_dl_generalized decodes filters such as Flate, so the map is compared and edited
            // as plain text.
            const auto data = map.getStreamData(qpdf_dl_generalized);
            const std::string text(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            const std::string mended = withIdeographsForRadicals(text);
            if (mended == text) continue;
            // A null filter and null parameters store the new data unencoded; setCompressStreams
            // below compresses it again when writing.
            map.replaceStreamData(mended, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
            changed = true;
        }
        // With nothing mended, the caller gets its own bytes back and no rewrite is done.
        if (!changed) return pdf;
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setCompressStreams(true);
        writer.write();
        const auto out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
    } catch (const std::exception&) {
        return pdf;
    }
}

}  // namespace lz
