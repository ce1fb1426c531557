// What the progress window of long powers costs in the calculator window: a
// long power with the window against the same power with no display, the
// longest run of reports, the latency of a stop, and the memory of many
// openings. Run on a real X server (e.g. Xvfb): offscreen hides the painting.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

#include "controls/flat_button.h"
#include "controls/qt_services.h"
#include "dialogs/progress_dialog.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/power_progress_qt.h"

namespace lz {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to = Clock::now()) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The sample below which the given share of the samples lie.
double percentile(std::vector<double> samples, int percent) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, samples.size() * static_cast<std::size_t>(percent) / 100)];
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A calculator window on a scratch folder, shown as the user sees it.
struct Calculator {
    Calculator() : window(services, ProgramPaths{dir.path() + u'/', dir.path() + u'/'}) {
        window.state().record.keySound = u"没声";
        window.state().record.replaceInput = 0;
        window.show();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    Editor& editor() { return *window.editor()->editor(); }
    // The line typed on line 1 and Enter pressed after it.
    std::u16string enter(std::u16string_view text) {
        window.state().record.lines[0] = std::u16string(text);
        window.state().record.caretLine = 1;
        window.state().record.caretColumn = static_cast<int>(text.size()) + 1;
        editor().keyPress(kEnterKey);
        return window.state().record.lines[0];
    }

    QTemporaryDir dir;
    QtServices services;
    CalculatorWindow window;
};

// Made at the first use, gone before the application.
std::unique_ptr<Calculator> shared;

Calculator& calculator() {
    if (!shared) shared = std::make_unique<Calculator>();
    return *shared;
}

void timedEnter(benchmark::State& state, std::u16string_view text, bool withDialog) {
    Calculator& c = calculator();
    if (withDialog) {
        c.editor().setProgress(c.window.powerProgress());
        c.enter(text);  // the first long power makes the window
    } else {
        c.editor().setProgress(nullProgress());
    }
    for (auto _ : state) {
        state.PauseTiming();
        Calculator::settle();
        state.ResumeTiming();
        benchmark::DoNotOptimize(c.enter(text));
    }
    c.editor().setProgress(c.window.powerProgress());
}

void longPowerWithDialog(benchmark::State& state) { timedEnter(state, u"2^21", true); }
void longPowerWithoutDisplay(benchmark::State& state) { timedEnter(state, u"2^21", false); }
void longestRunWithDialog(benchmark::State& state) { timedEnter(state, u"1^32767", true); }
void longestRunWithoutDisplay(benchmark::State& state) { timedEnter(state, u"1^32767", false); }
BENCHMARK(longPowerWithDialog)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(longPowerWithoutDisplay)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(longestRunWithDialog)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(longestRunWithoutDisplay)->Unit(benchmark::kMillisecond)->Iterations(50);

// Answers the stop question with OK once it has been painted, and notes when.
class QuestionAnswerer : public QObject {
public:
    Clock::time_point painted, answered;
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Paint || seen) return false;
        seen = true;
        painted = Clock::now();
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::AcceptRole) continue;
            QMetaObject::invokeMethod(button, [this, button] {
                answered = Clock::now();
                button->click();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

// A click on "取消" arrives from the window system while a malformed base runs
// digit by digit for seconds: to the question painted, and from OK to the
// stop text on the line.
void stopLatency(benchmark::State& state) {
    Calculator& c = calculator();
    c.editor().setProgress(c.window.powerProgress());
    c.enter(u"2^21");
    QuestionAnswerer answerer;
    qApp->installEventFilter(&answerer);
    std::vector<double> toQuestion, toResult;
    bool allStopped = true;
    for (auto _ : state) {
        answerer.seen = false;
        Clock::time_point clicked;
        FlatButton* stop = c.window.powerProgress().dialog()->stopButton();
        std::thread user([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            clicked = Clock::now();
            const QPointF at(5, 5);
            QCoreApplication::postEvent(stop, new QMouseEvent(QEvent::MouseButtonPress, at, stop->mapToGlobal(at),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(stop, new QMouseEvent(QEvent::MouseButtonRelease, at, stop->mapToGlobal(at),
                                                              Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        });
        const std::u16string line = c.enter(u"9..^32767");
        const Clock::time_point written = Clock::now();
        user.join();
        allStopped = allStopped && line.ends_with(u"错误：用户终止") && answerer.seen;
        if (answerer.seen) {
            toQuestion.push_back(msSince(clicked, answerer.painted));
            toResult.push_back(msSince(answerer.answered, written));
        }
        Calculator::settle();
    }
    qApp->removeEventFilter(&answerer);
    state.counters["click_to_question_p50_ms"] = percentile(toQuestion, 50);
    state.counters["click_to_question_p95_ms"] = percentile(toQuestion, 95);
    state.counters["ok_to_result_p50_ms"] = percentile(toResult, 50);
    state.counters["ok_to_result_p95_ms"] = percentile(toResult, 95);
    state.counters["all_stopped"] = allStopped ? 1 : 0;
}
BENCHMARK(stopLatency)->Unit(benchmark::kMillisecond)->Iterations(40);

// A thousand openings and closings of the window: resident growth, and
// whether a clock is left running.
void thousandOpenings(benchmark::State& state) {
    QtServices services;
    ProgressDialog dialog(services);
    auto openAndClose = [&] {
        dialog.begin(QStringLiteral("计算乘方中........"), 1, 100, true);
        dialog.showWithoutWaiting();
        dialog.step(2);
        dialog.closeDialog();
        QApplication::processEvents();
    };
    for (int i = 0; i < 50; ++i) openAndClose();
    long growth = 0;
    bool clockLeftRunning = false;
    for (auto _ : state) {
        const long before = residentKilobytes();
        for (int i = 0; i < 1000; ++i) {
            openAndClose();
            clockLeftRunning = clockLeftRunning || dialog.clockRunning();
        }
        growth = std::max(growth, residentKilobytes() - before);
    }
    state.counters["rss_growth_kb"] = static_cast<double>(growth);
    state.counters["clock_left_running"] = clockLeftRunning ? 1 : 0;
}
BENCHMARK(thousandOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lz

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lz::shared.reset();
    return 0;
}
