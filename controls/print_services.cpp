/*
 * Loads the print module on demand. The first printServices call finds the module file through
 * programModulePath, asks its plugin object for the services, and keeps them in a static for every
 * later call. When the file is missing or will not load, a MissingPrintServices is kept instead,
 * so the warning is written once and loading is not retried.
 */
#include "controls/print_services.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>

#include "controls/sound_module.h"

namespace lz {
namespace {

Q_LOGGING_CATEGORY(printModuleLog, "lzcalc.print")

// Without the module: nothing is sent to a printer; PDF files keep Qt's maps.
class MissingPrintServices final : public PrintServices {
public:
    QByteArray withReadableText(const QByteArray& pdf) override { return pdf; }
    QString queueRefusal(const QString&) override {
        return QStringLiteral("打印模块 %1 没有装好，没有打印。").arg(QStringLiteral(LZCALC_PRINT_MODULE));
    }
    // Every job gets the same refusal, which names the missing module.
    QString sendToQueue(const PrintJob& job) override { return queueRefusal(job.printer); }
};

std::unique_ptr<PrintServices>& loaded() {
    static std::unique_ptr<PrintServices> services;
    return services;
}

std::unique_ptr<PrintServices> loadPrintModule() {
    const QString path =
        programModulePath(QCoreApplication::applicationDirPath(), QStringLiteral(LZCALC_PRINT_MODULE));
    if (path.isEmpty()) {
        qCWarning(printModuleLog, "lzcalc: no printing: the print module %s is missing", LZCALC_PRINT_MODULE);
        return std::make_unique<MissingPrintServices>();
    }
    // The module stays loaded: the services' code lives in it.
    QPluginLoader loader(path);
    if (auto* factory = qobject_cast<PrintServicesFactory*>(loader.instance())) return factory->makePrintServices();
    qCWarning(printModuleLog, "lzcalc: no printing: %s", qUtf8Printable(loader.errorString()));
    return std::make_unique<MissingPrintServices>();
}

}  // namespace

PrintServices& printServices() {
    // Loading happens at most once, since both outcomes leave loaded() non-null.
    if (!loaded()) loaded() = loadPrintModule();
    return *loaded();
}

// Called before the first printServices, this keeps the module from ever loading; called later, it
// replaces the services already in use.
void usePrintServices(std::unique_ptr<PrintServices> services) { loaded() = std::move(services); }

}  // namespace lz
