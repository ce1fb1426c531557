/*
 * Checks the Qt-backed services against a live QApplication: sound playback, keep-on-top toggling,
 * plain-text message boxes, timers driven by processEvents, the clipboard and the busy pointer.
 * The sound tests build their own services with a factory lambda. That lambda counts the outputs
 * it makes and hands each one the fixture's shared call list. The other tests use the fixture's
 * services built without a factory. The message box is inspected and closed by a zero-delay timer
 * queued before the call that shows it.
 */
#include "controls/qt_services.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "qt_application_test.h"

namespace lz {
namespace {

// A sound output that writes down what it is asked to do.
class RecordingSoundOutput : public SoundOutput {
public:
    // Holds a reference to the fixture's list, so the list must outlive the output; device is what
    // hasDevice reports.
    explicit RecordingSoundOutput(QStringList& calls, bool device) : calls_(calls), device_(device) {}
    bool hasDevice() override { return device_; }
    // Only the file name is recorded, so the expectations do not depend on the temporary folder's
    // path.
    void play(const QString& path) override { calls_ << QStringLiteral("play ") + QFileInfo(path).fileName(); }
    void stop() override { calls_ << QStringLiteral("stop"); }

private:
    QStringList& calls_;
    bool device_;
};

class QtServicesTest : public QtApplicationTest {
protected:
    // Built without a factory; used by the window, message, timer, clipboard and pointer tests.
    QtServices services;

    // Services whose sounds go to a recording output, made when first needed.
    std::unique_ptr<QtServices> recordingServices(bool device) {
        // The services call this factory themselves; outputsMade counts those calls, so a test can
        // check that the output is made once and not before the first real file.
        return std::make_unique<QtServices>([this, device] {
            ++outputsMade;
            return std::make_unique<RecordingSoundOutput>(soundCalls, device);
        });
    }
    // Captured through this by the factory, so a services object from recordingServices must not
    // outlive the fixture.
    QStringList soundCalls;
    int outputsMade = 0;
};

// A short mono 8 kHz silent WAV.
QString writeWav(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // 400 samples at 8000 Hz last 50 ms; each 16-bit mono sample takes 2 bytes, so the data chunk
    // is 800 bytes and the RIFF size is 36 + 800 = 836.
    const quint32 samples = 400;
    file.write("RIFF");
    out << quint32(36 + samples * 2);
    file.write("WAVEfmt ");
    // Format chunk: size 16, PCM (1), one channel, 8000 Hz, byte rate 8000 × 2 = 16000, block
    // align 2, 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000)
        << quint16(2) << quint16(16);
    file.write("data");
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) out << qint16(0);
    return path;
}

// Only files are played; a new sound cuts the last, also a silent one; the
// output is made at the first file.
TEST_F(QtServicesTest, SoundsNeverFailLoudly) {
    const auto sounds = recordingServices(true);
    QTemporaryDir dir;
    // The name has non-ASCII characters and an upper-case extension; the expectation shows it is
    // played as it stands.
    const QString click = writeWav(dir, QStringLiteral("键音01.WAV"));
    sounds->playSound(dir.filePath(QStringLiteral("没有.wav")));  // missing: silent
    // A missing file does not make the output.
    EXPECT_EQ(outputsMade, 0);
    sounds->playSound(click);
    // Replaying the same file still records a stop before the second play.
    sounds->playSound(click);
    sounds->playSound(writeWav(dir, QStringLiteral("零.wav")));
    // Once an output exists, a path that cannot be played still stops the current sound: the
    // folder and the missing file after it each add one trailing stop.
    sounds->playSound(dir.path());  // a folder: silent
    sounds->playSound(dir.filePath(QStringLiteral("没有.wav")));
    // One output serves all five calls.
    EXPECT_EQ(outputsMade, 1);
    EXPECT_EQ(soundCalls, (QStringList{QStringLiteral("play 键音01.WAV"), QStringLiteral("stop"),
                                       QStringLiteral("play 键音01.WAV"), QStringLiteral("stop"),
                                       QStringLiteral("play 零.wav"), QStringLiteral("stop"),
                                       QStringLiteral("stop")}));
}

// Without an audio device the sounds are silent: nothing is loaded, since
// every sound loaded there would warn on the terminal at every key.
TEST_F(QtServicesTest, MissingAudioDeviceLoadsNoSound) {
    const auto sounds = recordingServices(false);
    QTemporaryDir dir;
    // Spoken keys: a different file for each key.
    for (const QString& key : {QStringLiteral("一.wav"), QStringLiteral("加.wav"), QStringLiteral("二.wav"),
                               QStringLiteral("等于.wav"), QStringLiteral("一.wav")}) {
        sounds->playSound(writeWav(dir, key));
    }
    // The output is made once to ask for a device; with none reported, none of the five keys is
    // played, the repeated one included.
    EXPECT_EQ(outputsMade, 1);
    EXPECT_FALSE(soundCalls.join(u' ').contains(QStringLiteral("play")));
}

// Counts the times a widget was hidden.
class HideCounter : public QObject {
public:
    int hides = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++hides;
        // Returning false lets the hide event go on to the widget.
        return false;
    }
};

TEST_F(QtServicesTest, KeepOnTopNeitherMovesNorResizesNorRecreates) {
    QWidget window;
    window.setGeometry(120, 80, 300, 200);
    window.show();
    const QPoint place = window.pos();
    // The id and handle are taken before toggling; a recreated native window would give a new
    // handle or id, and hiding it would show in the counter.
    const WId id = window.winId();
    QWindow* handle = window.windowHandle();
    HideCounter counter;
    window.installEventFilter(&counter);
    // On, off, on: each change is checked on the widget's flags and on the native window's.
    for (bool on : {true, false, true}) {
        services.keepOnTop(&window, on);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_EQ(handle->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.pos(), place);
        EXPECT_EQ(window.size(), QSize(300, 200));
    }
    EXPECT_EQ(window.windowHandle(), handle);
    EXPECT_EQ(window.winId(), id);
    EXPECT_EQ(counter.hides, 0);
}

TEST_F(QtServicesTest, MessageBoxesShowTheirTextAsPlainText) {
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // With zero delay this runs from the event loop the box runs while message() waits, so the box
    // is the active modal widget; done(0) ends that loop and lets message() return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->done(0);
    });
    // The text looks like markup; shown as plain text it stays the three characters <b>.
    services.message(nullptr, QStringLiteral("<b>"), QStringLiteral("lzcalc"), MessageButtons::Ok,
                     MessageIcon::None);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, QStringLiteral("<b>"));
}

TEST_F(QtServicesTest, TimersTickOnTheEventLoop) {
    int once = 0;
    int repeated = 0;
    // true makes a single-shot timer, false a repeating one.
    auto single = services.createTimer(true, [&] { ++once; });
    auto periodic = services.createTimer(false, [&] { ++repeated; });
    EXPECT_FALSE(single->isActive());
    single->start(1);
    periodic->start(1);
    QElapsedTimer waited;
    waited.start();
    while ((once == 0 || repeated < 3) && waited.elapsed() < 5000) services.processEvents();
    periodic->stop();
    EXPECT_EQ(once, 1);
    EXPECT_GE(repeated, 3);
    EXPECT_FALSE(single->isActive());
    EXPECT_FALSE(periodic->isActive());
}

TEST_F(QtServicesTest, ClipboardHoldsPlainText) {
    services.setClipboardText(QStringLiteral("3+5*2=13"));
    EXPECT_TRUE(services.clipboardHasText());
    EXPECT_EQ(services.clipboardText(), QStringLiteral("3+5*2=13"));
    services.clearClipboard();
    EXPECT_FALSE(services.clipboardHasText());
}

TEST_F(QtServicesTest, BusyPointerDoesNotStack) {
    // Two trues and then one false leave no override cursor, so these calls do not stack the way
    // QApplication's override cursors do.
    services.setBusyPointer(true);
    services.setBusyPointer(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    services.setBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A false with no busy pointer set changes nothing.
    services.setBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lz
