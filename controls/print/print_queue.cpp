/*
 * Talks to the CUPS scheduler over the default connection. queueRefusal reads a destination's
 * state options before anything is sent. sendToQueue creates a job, streams the PDF as its one
 * document and closes it. Each CUPS failure becomes a message with cupsLastErrorString appended.
 */
#include "controls/print/print_queue.h"

#include <cups/cups.h>

#include <cstring>

namespace lz {
namespace {

QString lastCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

}  // namespace

QString queueRefusal(const QString& printer) {
    const QByteArray name = printer.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    // A null destination means CUPS does not know the queue or could not be asked.
    if (dest == nullptr) return QStringLiteral("找不到打印机“%1”：%2").arg(printer, lastCupsError());
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    QString refusal;
    // IPP printer-state 5 is "stopped": a disabled queue holds every job.
    if (state != nullptr && std::strcmp(state, "5") == 0) {
        refusal = QStringLiteral("打印机“%1”已停用，没有打印。请先在打印机设置里启用它。").arg(printer);
    } else if (accepting != nullptr && std::strcmp(accepting, "false") == 0) {
        refusal = QStringLiteral("打印机“%1”现在不接受打印任务，没有打印。").arg(printer);
    }
    // The destination is freed on every path past the lookup. The refusal stays empty when neither
    // option says no, and also when CUPS leaves both out.
    cupsFreeDests(1, dest);
    return refusal;
}

QString sendToQueue(const PrintJob& job) {
    const QByteArray name = job.printer.toUtf8(), title = job.title.toUtf8();
    int optionCount = 0;
    cups_option_t* options = nullptr;
    // copies is always sent. For example, copies 3, collate false and sides "two-sided-long-edge"
    // give three options: copies=3, collate=false, sides=two-sided-long-edge.
    optionCount = cupsAddOption("copies", QByteArray::number(job.copies).constData(), optionCount, &options);
    // Collation means nothing for one copy, so for one copy it is left to the queue.
    if (job.copies > 1) optionCount = cupsAddOption("collate", job.collate ? "true" : "false", optionCount, &options);
    if (!job.sides.isEmpty()) optionCount = cupsAddOption("sides", job.sides.toUtf8().constData(), optionCount, &options);
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), optionCount, options);
    // The option array is freed right after the job is created, before any return.
    cupsFreeOptions(optionCount, options);
    const QString refused = QStringLiteral("打印机“%1”没有接受这次打印：%2");
    // cupsCreateJob returns job id 0 when no job was made.
    if (id == 0) return refused.arg(job.printer, lastCupsError());
    // The final 1 marks this PDF as the job's last and only document.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), id, "sheet.pdf", CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.constData(), static_cast<size_t>(job.pdf.size())) !=
            HTTP_STATUS_CONTINUE) {
        // The message is read first because the closing and cancelling calls below make requests
        // of their own that replace CUPS's last error.
        const QString error = lastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0);
        return refused.arg(job.printer, error);
    }
    // Statuses above the successful range are errors the scheduler reports after the whole
    // document went out.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return refused.arg(job.printer, lastCupsError());
    }
    return {};
}

}  // namespace lz
