/*
 * Forwards each PrintServices call to the free functions of pdf_repair and print_queue linked into
 * the same binary, so the print module and tests reach one implementation through the interface.
 */
#include "controls/print/linked_print_services.h"

#include "controls/print/pdf_repair.h"
#include "controls/print/print_queue.h"

namespace lz {
namespace {

class LinkedPrintServices final : public PrintServices {
public:
    // The lz:: prefix selects the free function, not this member of the same name.
    QByteArray withReadableText(const QByteArray& pdf) override { return lz::withReadableText(pdf); }
    QString queueRefusal(const QString& printer) override { return lz::queueRefusal(printer); }
    QString sendToQueue(const PrintJob& job) override { return lz::sendToQueue(job); }
};

}  // namespace

std::unique_ptr<PrintServices> makeLinkedPrintServices() { return std::make_unique<LinkedPrintServices>(); }

}  // namespace lz
