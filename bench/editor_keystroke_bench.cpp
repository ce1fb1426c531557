// What one keystroke in the editor costs: the key handler, the new picture
// and painting the visible lines, on documents from typical to worst.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "controls/chinese_fonts.h"
#include "controls/qt_services.h"
#include "model/calculator_state.h"
#include "model/state_defaults.h"
#include "model/background_results.h"
#include "window/editor_view.h"
#include "window/result_marks_watch.h"

namespace lz {
namespace {

std::u16string repeatTo(std::u16string_view piece, std::size_t length) {
    std::u16string line;
    while (line.size() < length) line += piece;
    line.resize(length);
    return line;
}

// A calculator window's editor area of 800 x 600 pixels on a record.
class Bench {
public:
    explicit Bench(const std::function<std::u16string(int)>& lineText) {
        state.record = defaultStateRecord(12000, 9000);
        state.record.keySound = u"没声";
        state.record.topLine = 480;
        for (int i = 1; i <= kLineCount; ++i) state.record.lines[static_cast<std::size_t>(i - 1)] = lineText(i);
        state.rebuildTokenLists();
        vertical.setRange(1, 998);
        vertical.setValue(480);
        horizontal.setRange(0, 10);
        view.resize(800, 600);
        view.attach(state, services, QString(), vertical, horizontal);
        image = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    }

    // One key through the handler, then the area painted as the screen would.
    void key(char16_t code) {
        view.editor()->keyPress(code);
        view.render(&image);
    }

    void caretAt(int column, int line) {
        state.record.caretColumn = column;
        state.record.caretLine = line;
        view.editor()->bringCaretIntoView();
        view.editor()->redraw();
    }

    CalculatorState state;
    QtServices services;
    QScrollBar vertical{Qt::Vertical};
    QScrollBar horizontal{Qt::Horizontal};
    EditorView view;
    QImage image;
};

void perKeystroke(benchmark::State& s, int keysPerIteration) {
    s.counters["per_key"] = benchmark::Counter(
        keysPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One digit typed and taken back with Backspace, per iteration.
void typeAndErase(Bench& bench, benchmark::State& s) {
    for (auto _ : s) {
        bench.key(u'7');
        bench.key(8);
    }
    perKeystroke(s, 2);
}

// Line 490 holds 10^29999 and its 30,000-digit result; the others 1+1=2.
std::u16string longResultDocument(int line) {
    return line == 490 ? u"10^29999=1" + std::u16string(29999, u'0') : std::u16string(u"1+1=2");
}

// 1000 lines of about 40 characters, typing in the middle of line 490.
void typicalDocument(benchmark::State& s) {
    Bench bench([](int i) {
        return repeatTo(i % 2 ? u"3＋5×2-Sin(30)/7=2.9012 " : u"12345.678*(9-4)^2+Pjs(1,2,3)=", 40);
    });
    bench.caretAt(20, 490);
    typeAndErase(bench, s);
}
BENCHMARK(typicalDocument)->Unit(benchmark::kMillisecond);

// Every line 499 characters dense with signs and function names (one more
// may still be typed), typing at the middle of line 490.
void worstDocument(benchmark::State& s) {
    Bench bench([](int) { return repeatTo(u"Sin(1)+Cos(2)*Tan(3)-Log(4)/Abs(5)^Pjs(6,7)÷Ssa(8,9)", 499); });
    bench.caretAt(250, 490);
    typeAndErase(bench, s);
}
BENCHMARK(worstDocument)->Unit(benchmark::kMillisecond);

// A line holding 10^29999 and its 30,000-digit result, the caret at its end.
void thirtyThousandDigitLine(benchmark::State& s) {
    Bench bench(longResultDocument);
    bench.caretAt(30010, 490);
    typeAndErase(bench, s);
}
BENCHMARK(thirtyThousandDigitLine)->Unit(benchmark::kMillisecond);

// Scrolling the view one line up and down over that line, painting each time.
void scrollingOverTheLongLine(benchmark::State& s) {
    Bench bench(longResultDocument);
    bench.caretAt(30010, 490);
    for (auto _ : s) {
        bench.vertical.setValue(bench.vertical.value() - 1);
        bench.view.render(&bench.image);
        bench.vertical.setValue(bench.vertical.value() + 1);
        bench.view.render(&bench.image);
    }
    perKeystroke(s, 2);
}
BENCHMARK(scrollingOverTheLongLine)->Unit(benchmark::kMillisecond);

// Typing at the end of an expression on line 490 of a 1000-line sheet of
// results, as the window does it: the key, the look for the result marks
// (the sheet copied and handed to the worker), the paint. With the preview
// off the worker still looks for out-of-date results; without the look
// (no events handled between the key and the paint) nothing is marked, as
// before the marks were there.
enum class Marks { none, previewOff, previewOn };
void typingAtTheEndOfAnExpression(benchmark::State& s, Marks marks) {
    Bench bench([](int i) {
        return i == 490 ? std::u16string(u"12345.678*(9-4)^2+Pjs(1,2,3)")
                        : repeatTo(i % 2 ? u"3＋5×2-Sin(30)/7=2.9012 " : u"12345.678*(9-4)^2+Pjs(1,2,3)=", 40);
    });
    bench.view.marksWatch()->setPreviewOn(marks == Marks::previewOn);
    bench.caretAt(29, 490);
    for (auto _ : s) {
        for (const char16_t key : {u'7', char16_t{8}}) {
            bench.view.editor()->keyPress(key);
            if (marks != Marks::none) QCoreApplication::processEvents();
            bench.view.render(&bench.image);
        }
    }
    perKeystroke(s, 2);
}
BENCHMARK_CAPTURE(typingAtTheEndOfAnExpression, noMarks, Marks::none)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typingAtTheEndOfAnExpression, previewOff, Marks::previewOff)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typingAtTheEndOfAnExpression, previewOn, Marks::previewOn)->Unit(benchmark::kMillisecond);

// A short line typed at its end beside a stock Qt text widget of the same
// size and font: the key as an event, the events it leaves, the paint.
void shortLine(benchmark::State& s, Marks marks) {
    Bench bench([](int i) { return i == 1 ? std::u16string(u"3+5*2") : std::u16string(); });
    bench.state.record.topLine = 1;
    bench.vertical.setValue(1);
    bench.view.marksWatch()->setPreviewOn(marks == Marks::previewOn);
    bench.caretAt(6, 1);
    for (auto _ : s) {
        for (const auto key : {Qt::Key_7, Qt::Key_Backspace}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_7 ? QStringLiteral("7") : QString());
            QCoreApplication::sendEvent(&bench.view, &press);
            if (marks != Marks::none) QCoreApplication::processEvents();
            bench.view.render(&bench.image);
        }
    }
    perKeystroke(s, 2);
}
BENCHMARK_CAPTURE(shortLine, noMarks, Marks::none)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shortLine, previewOff, Marks::previewOff)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shortLine, previewOn, Marks::previewOn)->Unit(benchmark::kMillisecond);

void shortLineInAStockTextWidget(benchmark::State& s) {
    QPlainTextEdit edit;
    edit.resize(800, 600);
    edit.setFont(EditorView().font());
    edit.setPlainText(QStringLiteral("3+5*2"));
    edit.moveCursor(QTextCursor::End);
    QImage image(edit.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : s) {
        for (const auto key : {Qt::Key_7, Qt::Key_Backspace}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_7 ? QStringLiteral("7") : QString());
            QCoreApplication::sendEvent(&edit, &press);
            QCoreApplication::processEvents();
            edit.render(&image);
        }
    }
    perKeystroke(s, 2);
}
BENCHMARK(shortLineInAStockTextWidget)->Unit(benchmark::kMillisecond);

// From one edit of a 1000-line sheet of results to the worker's list of the
// out-of-date ones: every other line is evaluated once, then only the edited one.
void markingASheetAfterOneEdit(benchmark::State& s) {
    std::mutex mutex;
    std::condition_variable answered;
    bool ready = false;
    BackgroundResults worker([&] {
        { const std::lock_guard lock(mutex); ready = true; }
        answered.notify_one();
    });
    StateRecord record = defaultStateRecord(12000, 9000);
    for (int i = 0; i < kLineCount; ++i) {
        record.lines[static_cast<std::size_t>(i)] =
            i % 2 ? u"12345.678*(9-" + std::u16string(1, char16_t(u'0' + i % 10)) + u")^2=1" : u"3+5*2-Sin(30)/7=13";
    }
    int edits = 0;
    auto markAfterEdit = [&] {
        record.lines[500] = u"1+" + std::u16string(1, char16_t(u'0' + edits++ % 10)) + u"=3";
        worker.submit(marksRequestOf(record, false));
        while (true) {
            std::unique_lock lock(mutex);
            answered.wait(lock, [&] { return ready; });
            ready = false;
            lock.unlock();
            if (auto answer = worker.take(); answer && answer->staleLines) return answer->staleLines->size();
        }
    };
    markAfterEdit();  // every line evaluated once
    for (auto _ : s) benchmark::DoNotOptimize(markAfterEdit());
}
BENCHMARK(markingASheetAfterOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lz

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    lz::registerChineseFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
