// The calculator window with its input panel open on the keypad, for the
// end-to-end check under a real X server. argv[1] is the program folder
// (where the state file is written); a termination signal saves and ends.
#include <QApplication>
#include <QTimer>

#include "controls/chinese_fonts.h"
#include "controls/qt_services.h"
#include "controls/termination_signals.h"
#include "panel/panel_opener.h"
#include "window/calculator_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    lz::registerChineseFontSubstitutes();
    lz::QtServices services;
    lz::CalculatorWindow calculator(services, lz::ProgramPaths{folder, folder + QStringLiteral("声音/")});
    lz::attachInputPanel(calculator, services);
    lz::TerminationSignals termination;
    QObject::connect(&termination, &lz::TerminationSignals::received, &app, [&] {
        calculator.runCloseStep(false);
        QCoreApplication::exit(0);
    });
    calculator.show();
    QTimer::singleShot(200, &calculator, [&] { calculator.showInputPanel(0); });
    return app.exec();
}
