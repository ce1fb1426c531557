/*
 * Sends the sheet to printers, PDF and CSV files and the clipboard. Printing and PDF export both
 * paint the pages through paintSheet into one in-memory PDF, then write it to a file or hand it,
 * with copies, collation and sides, to the print queue service; only the on-screen preview paints
 * straight on the printer. printJob chooses the lines (the selection, or the printed lines of the
 * whole record), and askTarget chooses and confirms a file name. Failures are shown through tell
 * as a warning box.
 */
#include "window/sheet_output.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "controls/export_file.h"
#include "controls/print_services.h"
#include "controls/qt_text.h"
#include "model/caret_keys.h"
#include "model/file_suffix.h"
#include "model/line_text.h"
#include "model/page_layout.h"
#include "model/sheet_table.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/program_info.h"
#include "window/sheet_painter.h"

namespace lz {
namespace {

const QString kDocumentTitle = QStringLiteral("岚舟计算器");

// The pages as a PDF file with its text readable (controls/print/pdf_repair.h).
QByteArray pdfOf(const SheetPrintJob& job, const QPageLayout& layout, int resolution, int fromPage, int toPage) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter are scoped to this block, so the painter ends and the writer
        // finishes the document before buffer.data() is read below.
        QPdfWriter writer(&buffer);
        writer.setTitle(kDocumentTitle);
        writer.setCreator(kDocumentTitle);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        paintSheet(painter, writer, job, fromPage, toPage);
    }
    return printServices().withReadableText(buffer.data());
}

QString sidesOf(QPrinter::DuplexMode duplex) {
    switch (duplex) {
        case QPrinter::DuplexNone: return QStringLiteral("one-sided");
        case QPrinter::DuplexLongSide: return QStringLiteral("two-sided-long-edge");
        case QPrinter::DuplexShortSide: return QStringLiteral("two-sided-short-edge");
        // DuplexAuto, and any mode the switch does not list, gives an empty string instead of a
        // sides name.
        case QPrinter::DuplexAuto: return {};
    }
    return {};
}

// The print preview paints on a printer in preview mode, whose engine
// records pictures; a print started from the preview paints on the printer.
bool isPreview(QPrinter& printer) {
    return printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Picture;
}

}  // namespace

SheetOutput::SheetOutput(CalculatorWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("SheetOutput"));
}

void SheetOutput::tell(const QString& text) {
    window_.services().message(&window_, text, programName(), MessageButtons::Ok, MessageIcon::Warning);
}

SheetPrintJob SheetOutput::printJob(bool selectionOnly) const {
    const StateRecord& record = window_.state().record;
    SheetPrintJob job;
    job.editorFont = window_.editor()->font();
    // Stamped once per job, so every page's header shows the same minute.
    job.printedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (selectionOnly && hasSelection(record)) {
        const std::u16string selected = selectedText(record);  // the pieces are views into it
        for (const auto piece : splitAtLineBreaks(selected)) job.lines.emplace_back(piece);
        // Numbering starts at the upper line of the selection, whichever way the selection was
        // made.
        job.firstLineNumber = std::min(record.selStartLine, record.selEndLine);
    } else {
        // Without a selection, or when the whole sheet is asked for, firstLineNumber keeps its
        // default.
        const auto shown = printedLines(record.lines);
        job.lines.assign(shown.begin(), shown.end());
    }
    return job;
}

std::optional<QString> SheetOutput::askTarget(const QString& caption, const QString& filter,
                                              std::u16string_view suffix) {
    Services& services = window_.services();
    // The save dialog opens in the state file's folder.
    const QString folder = QFileInfo(window_.paths().stateFile()).absolutePath();
    const auto chosen = services.saveFileName(&window_, caption, filter, folder);
    if (!chosen) return std::nullopt;
    // A device (/dev/null, /dev/full) is written as chosen: a suffix would
    // make a new file beside it.
    const QFileInfo chosenInfo(*chosen);
    const bool device = chosenInfo.exists() && !chosenInfo.isFile() && !chosenInfo.isDir();
    const QString target = device ? *chosen : toQString(withSuffix(chosen->toStdU16String(), suffix));
    // The dialog asked about the name it was given, not about the one with the suffix.
    if (target != *chosen && QFileInfo::exists(target)) {
        const QString question = QStringLiteral("“%1”已存在，要替换它吗？").arg(QFileInfo(target).fileName());
        if (services.message(&window_, question, programName(), MessageButtons::YesNo, MessageIcon::Question) !=
            MessageAnswer::Yes) {
            // Declining the replacement cancels the export; no other name is asked for.
            return std::nullopt;
        }
    }
    return target;
}

void SheetOutput::print() {
    // With no printer installed, the print dialog is never opened and the message points to PDF
    // export instead.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        tell(QStringLiteral("没有可用的打印机，没有打印。可以用“导出 PDF…”把这张单子存成 PDF 文件。"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kDocumentTitle);
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("打印"));
    // The Selection choice is offered only when the record has a selection; printOn reads the
    // choice back through printRange.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection(window_.state().record));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    // The result is dropped because printOn has already told the user about any failure.
    printOn(printer);
}

bool SheetOutput::printOn(QPrinter& printer) {
    Services& services = window_.services();
    // A printer set to PDF output has its file written directly, so only a real queue is asked
    // first whether it refuses the job.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!toFile) {
        const QString refusal = printServices().queueRefusal(printer.printerName());
        if (!refusal.isEmpty()) {
            tell(refusal);
            return false;
        }
    }
    // No return lies between here and the reset below, so the busy pointer always ends.
    services.setBusyPointer(true);
    const SheetPrintJob job = printJob(printer.printRange() == QPrinter::Selection);
    // A fromPage or toPage of 0 means the whole sheet, because paintSheet treats 0 as the first or
    // last page.
    const QByteArray pdf = pdfOf(job, printer.pageLayout(), printer.resolution(), printer.fromPage(), printer.toPage());
    QString error;
    if (toFile) {
        error = writeExportFile(printer.outputFileName(), pdf);
        if (!error.isEmpty()) error = QStringLiteral("无法写入“%1”：%2").arg(printer.outputFileName(), error);
    } else {
        PrintJob print{printer.printerName(), kDocumentTitle, pdf, printer.copyCount(), printer.collateCopies(),
                       sidesOf(printer.duplex())};
        error = printServices().sendToQueue(print);
    }
    services.setBusyPointer(false);
    if (!error.isEmpty()) tell(error);
    return error.isEmpty();
}

void SheetOutput::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kDocumentTitle);
    // Without any printer, the preview's printer is switched to PDF output, so a print started
    // from the preview takes printOn's file branch and skips the queue check.
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    // The preview always shows the whole sheet; the lambda holds the job by reference, which lasts
    // because dialog.exec() blocks until the dialog closes.
    const SheetPrintJob job = printJob(false);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, &job](QPrinter* target) {
        // A print started from the preview goes through printOn, which builds its own job from the
        // printer's range.
        if (!isPreview(*target)) {
            printOn(*target);
            return;
        }
        QPainter painter(target);
        paintSheet(painter, *target, job, target->fromPage(), target->toPage());
    });
    dialog.exec();
}

void SheetOutput::exportPdf() {
    const auto target = askTarget(QStringLiteral("导出 PDF"), QStringLiteral("PDF 文件 (*.pdf)"), u".pdf");
    if (!target) return;
    Services& services = window_.services();
    services.setBusyPointer(true);
    // PDF export ignores any printer setup: an A4 portrait page with 20 mm margins at 1200 dpi,
    // and pages 0 to 0, meaning all of them.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
    const QString error = writeExportFile(*target, pdfOf(printJob(false), layout, 1200, 0, 0));
    services.setBusyPointer(false);
    if (!error.isEmpty()) tell(QStringLiteral("无法导出 PDF 文件“%1”：%2").arg(*target, error));
}

void SheetOutput::exportTable() {
    const auto target = askTarget(QStringLiteral("导出表格"), QStringLiteral("CSV 表格 (*.csv)"), u".csv");
    if (!target) return;
    // The CSV always takes every printed line, never just the selection, and is written as the
    // exact bytes csvImage returns.
    const std::string image = csvImage(sheetRows(printedLines(window_.state().record.lines)));
    const QString error = writeExportFile(*target, QByteArray::fromStdString(image));
    if (!error.isEmpty()) tell(QStringLiteral("无法导出表格文件“%1”：%2").arg(*target, error));
}

// The selected lines when there is a selection, else the whole sheet.
void SheetOutput::copyAsTable() {
    const SheetPrintJob job = printJob(true);
    // firstLineNumber is passed on, so the rows know which sheet line they start from.
    const std::u16string text = tabSeparatedText(sheetRows(job.lines, job.firstLineNumber));
    window_.services().clearClipboard();
    window_.services().setClipboardText(toQString(text));
}

}  // namespace lz
