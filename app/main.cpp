// lzcalc: the calculator window.
#include <QApplication>
#include <QPointer>
#include <QSessionManager>

#include "controls/chinese_fonts.h"
#include "controls/desktop_integration.h"
#include "controls/display_platform.h"
#include "controls/first_paint.h"
#include "controls/font_warm_up.h"
#include "controls/lazy_icon_style.h"
#include "controls/program_paths.h"
#include "controls/qt_services.h"
#include "controls/termination_signals.h"
#include "panel/panel_opener.h"
#include "window/accessibility.h"
#include "window/calculator_window.h"
#include "window/power_progress_qt.h"

int main(int argc, char* argv[]) {
    // Both are read while the application object is made.
    lz::chooseDisplayPlatform();
    lz::useChineseLocale();
    QApplication app(argc, argv);
    lz::registerChineseFontSubstitutes();
    // Declared after the application object, so that the reader ends first.
    const lz::FontWarmUp fontWarmUp;
    QApplication::setApplicationName(QStringLiteral("lzcalc"));
    const lz::ProgramPaths paths = lz::findProgramPaths(QApplication::applicationDirPath());
    lz::integrateWithDesktop(app, paths.translationFolder);
    lz::installAccessibility();
    lz::deferMenuBarOverflowIcon();

    // Installed before the window loads: a signal that arrives while a start-up
    // message box is open ends the program before the window is shown.
    QPointer<lz::CalculatorWindow> window;
    bool terminated = false;
    lz::TerminationSignals termination;
    QObject::connect(&termination, &lz::TerminationSignals::received, &app, [&] {
        terminated = true;
        if (!window) return QCoreApplication::exit(0);
        // A power running is stopped and its line written before the save.
        lz::whenEvaluationEnds(*window, [&window] {
            if (window) window->runCloseStep(false);
            QCoreApplication::exit(0);
        });
    });

    lz::QtServices services;
    lz::CalculatorWindow calculator(services, paths);
    if (terminated) return 0;
    window = &calculator;
    lz::attachInputPanel(calculator, services);

    // A logout saves the lines; the session may still be cancelled, so the window stays.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &calculator,
                     [&calculator](QSessionManager&) {
                         lz::whenEvaluationEnds(calculator, [&calculator] { calculator.saveWindowState(false); });
                     });

    calculator.show();
    lz::afterFirstPaint(calculator, [] { lz::setProgramIcon(); });
    return app.exec();
}
