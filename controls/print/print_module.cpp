// The print module: qpdf and CUPS behind PrintServices, loaded as a Qt plugin
// at the first print or export.
#include <QObject>

#include "controls/print/linked_print_services.h"
#include "controls/print_services.h"

namespace lz {

class PrintModule final : public QObject, public PrintServicesFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "cn.lanzhou.lzcalc.PrintServicesFactory/1")
    Q_INTERFACES(lz::PrintServicesFactory)

public:
    std::unique_ptr<PrintServices> makePrintServices() override { return makeLinkedPrintServices(); }
};

}  // namespace lz

#include "print_module.moc"
