#pragma once
// What printing needs beyond Qt: mending the text of Qt's PDF files (qpdf)
// and sending jobs to CUPS with its answers. They live in a module of their
// own (controls/print/), loaded at the first print or export, since libcups
// and libqpdf would bring a score of libraries into every start.
#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <memory>

namespace lz {

struct PrintJob {
    QString printer;  // the queue's name
    QString title;
    QByteArray pdf;
    int copies = 1;
    bool collate = true;
    QString sides;  // "one-sided", "two-sided-long-edge", "two-sided-short-edge"; empty: the queue's own
};

class PrintServices {
public:
    virtual ~PrintServices() = default;
    // The PDF with its text maps mended; as it was when it cannot be read.
    virtual QByteArray withReadableText(const QByteArray& pdf) = 0;
    // Why the queue cannot print now; empty when it can.
    virtual QString queueRefusal(const QString& printer) = 0;
    // Empty when the queue took the job; otherwise why not, as a message.
    virtual QString sendToQueue(const PrintJob& job) = 0;
};

// What the module's plugin object offers.
class PrintServicesFactory {
public:
    virtual ~PrintServicesFactory() = default;
    virtual std::unique_ptr<PrintServices> makePrintServices() = 0;
};

// The services of the print module, loaded at the first call; stand-ins
// that refuse to print and leave PDF files as they are when the module
// cannot be loaded (told once on standard error).
PrintServices& printServices();
// For tests that link the services in: used in place of the module.
void usePrintServices(std::unique_ptr<PrintServices> services);

}  // namespace lz

Q_DECLARE_INTERFACE(lz::PrintServicesFactory, "cn.lanzhou.lzcalc.PrintServicesFactory/1")
