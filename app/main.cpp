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
#include "controls/single_instance.h"
#include "controls/termination_signals.h"
#include "model/state_file_messages.h"
#include "panel/panel_opener.h"
#include "window/accessibility.h"
#include "window/calculator_window.h"
#include "window/power_progress_qt.h"
#include "window/program_info.h"

namespace {

// How long a later start waits for the running calculator to answer.
constexpr int kAnswerWaitMs = 3000;

// A later start on the state file of a running calculator: that one shows
// itself instead. The return value is the status to end with, or none to run.
std::optional<int> leaveToRunningCalculator(const lz::SingleInstance& instance, lz::InstanceStart start,
                                            QApplication& app, const lz::ProgramPaths& paths) {
    const std::u16string stateFile = paths.stateFile().toStdU16String();
    switch (start) {
        case lz::InstanceStart::Alone: return std::nullopt;
        case lz::InstanceStart::BroughtForward: return 0;
        case lz::InstanceStart::NotAnswered: {
            lz::integrateWithDesktop(app, paths.translationFolder);
            lz::QtServices services;
            services.message(nullptr, QString::fromStdU16String(lz::calculatorNotAnsweringMessage(stateFile)),
                             lz::programName(), lz::MessageButtons::Ok, lz::MessageIcon::Information);
            return 1;
        }
        case lz::InstanceStart::Unguarded: {
            const QString note = QString::fromStdU16String(
                lz::stateFileNotLockedMessage(stateFile, instance.lockProblem().toStdU16String()));
            std::fprintf(stderr, "lzcalc: %s\n", note.toLocal8Bit().constData());
            return std::nullopt;
        }
    }
    return std::nullopt;
}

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
    // One calculator per state file. Making the lock file waits for the disk,
    // so it is made on a thread of its own. Where a lock file is there already,
    // the window waits for the outcome before it reads the state file. Where
    // none is, the lock is taken after the first paint, and the window gives
    // way in the rare case that another start took it in between.
    lz::SingleInstance instance(paths.stateFile());
    const bool anotherMayRun = instance.lockFileExists();
    if (anotherMayRun) instance.startInBackground(activation, kAnswerWaitMs);
    std::optional<int> endStatus;
    const auto mayLoad = [&] {
        if (!anotherMayRun) return true;
        endStatus = leaveToRunningCalculator(instance, instance.outcome(), app, paths);
        return !endStatus;
    };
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
    lz::CalculatorWindow calculator(services, paths, nullptr, mayLoad);
    if (!calculator.loaded()) return endStatus.value_or(0);
    if (terminated) return 0;
    window = &calculator;
    lz::attachInputPanel(calculator, services);

    // A logout saves the lines; the session may still be cancelled, so the window stays.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &calculator,
                     [&calculator](QSessionManager&) {
                         lz::whenEvaluationEnds(calculator, [&calculator] { calculator.saveWindowState(false); });
                     });

    calculator.show();
    const auto answerLaterStarts = [&] {
        if (!anotherMayRun) endStatus = leaveToRunningCalculator(instance, instance.outcome(), app, paths);
        if (endStatus) {
            calculator.closeWithoutSaving();
            return QCoreApplication::exit(*endStatus);
        }
        instance.listen([&calculator, &fontWarmUp](const lz::ActivationTokens& tokens) {
            if (calculator.closing()) return false;  // its lines are saved: the later start waits for the lock
            lz::bringForward(calculator, tokens, fontWarmUp.finished());
            return true;
        });
    };
    lz::afterFirstPaint(calculator, [&] {
        lz::setProgramIcon();
        if (anotherMayRun) return answerLaterStarts();
        QObject::connect(&instance, &lz::SingleInstance::finished, &calculator, answerLaterStarts);
        instance.startInBackground(activation, kAnswerWaitMs);
    });
    return app.exec();
}
