// lzcalc: the calculator window.
#include <QApplication>
#include <QPointer>
#include <QSessionManager>

#include <cstdio>
#include <optional>

#include "controls/chinese_fonts.h"
#include "controls/desktop_integration.h"
#include "controls/display_platform.h"
#include "controls/first_paint.h"
#include "controls/font_warm_up.h"
#include "controls/lazy_icon_style.h"
#include "controls/program_paths.h"
#include "controls/qt_services.h"
#include "controls/start_up.h"
#include "controls/termination_signals.h"
#include "panel/panel_opener.h"
#include "window/accessibility.h"
#include "window/calculator_window.h"
#include "window/power_progress_qt.h"
#include "window/program_info.h"

namespace {

// How long a later start waits for the running calculator to answer.
constexpr int kAnswerWaitMs = 3000;

}  // namespace

int main(int argc, char* argv[]) {
    // Read before the application object is made, which clears them.
    const lz::ActivationTokens activation = lz::readActivationTokens();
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
    // One calculator per state file, settled before the window is made: a
    // start that gives way has taken no key. A free lock costs no wait.
    lz::StartUp startUp(paths.stateFile());
    const lz::StartUp::Reports reports{
        [](const QString& message) {
            lz::QtServices services;
            services.message(nullptr, message, lz::programName(), lz::MessageButtons::Ok,
                             lz::MessageIcon::Information);
        },
        [](const QString& note) { std::fprintf(stderr, "lzcalc: %s\n", note.toLocal8Bit().constData()); }};
    if (const std::optional<int> endStatus = startUp.decide(activation, kAnswerWaitMs, reports)) return *endStatus;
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
    lz::afterFirstPaint(calculator, [&] {
        lz::setProgramIcon();
        startUp.answerLaterStarts([&calculator, &fontWarmUp](const lz::ActivationTokens& tokens) {
            if (calculator.closing()) return false;  // its lines are saved: the later start waits for the lock
            lz::bringForward(calculator, tokens, fontWarmUp.finished());
            return true;
        });
    });
    return app.exec();
}
