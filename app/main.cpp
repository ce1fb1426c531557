// lzcalc: the calculator window.
#include <QApplication>
#include <QSessionManager>

#include "controls/chinese_fonts.h"
#include "controls/program_paths.h"
#include "controls/qt_services.h"
#include "controls/termination_signals.h"
#include "window/calculator_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lzcalc"));
    // The signal handlers come first, so a signal during start-up already saves.
    lz::TerminationSignals termination;
    lz::registerChineseFontSubstitutes();

    lz::QtServices services;
    lz::CalculatorWindow window(services, lz::findProgramPaths(QApplication::applicationDirPath()));

    QObject::connect(&termination, &lz::TerminationSignals::received, &app, [&window] {
        window.runCloseStep(false);
        QCoreApplication::exit(0);
    });
    // A logout saves the lines; the session may still be cancelled, so the window stays.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.saveState(false); });

    window.show();
    return app.exec();
}
