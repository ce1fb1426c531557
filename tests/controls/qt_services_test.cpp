#include "controls/qt_services.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace lz {
namespace {

class QtServicesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "controls_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }

    QtServices services;
};

// A short mono 8 kHz silent WAV.
QString writeWav(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 samples = 400;
    file.write("RIFF");
    out << quint32(36 + samples * 2);
    file.write("WAVEfmt ");
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000)
        << quint16(2) << quint16(16);
    file.write("data");
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) out << qint16(0);
    return path;
}

TEST_F(QtServicesTest, SoundsNeverFailLoudly) {
    QTemporaryDir dir;
    const QString click = writeWav(dir, QStringLiteral("键音01.WAV"));
    services.playSound(dir.filePath(QStringLiteral("没有.wav")));  // missing: silent
    services.playSound(click);
    services.playSound(click);  // cuts the first
    services.playSound(writeWav(dir, QStringLiteral("零.wav")));
    services.playSound(dir.path());  // a folder: silent
    services.processEvents();
}

// Without an audio device the sounds are silent; the terminal hears of it at
// most once a run, not at every key.
TEST_F(QtServicesTest, MissingAudioDeviceIsToldAtMostOnce) {
    static int deviceWarnings = 0;
    deviceWarnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QStringLiteral("audio device"), Qt::CaseInsensitive)) ++deviceWarnings;
        });
    QTemporaryDir dir;
    // Spoken keys: a different file for each key.
    for (const QString& key : {QStringLiteral("一.wav"), QStringLiteral("加.wav"), QStringLiteral("二.wav"),
                               QStringLiteral("等于.wav"), QStringLiteral("一.wav")}) {
        services.playSound(writeWav(dir, key));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 150) services.processEvents();
    }
    qInstallMessageHandler(previous);
    EXPECT_LE(deviceWarnings, 1);
}

// Counts the times a widget was hidden.
class HideCounter : public QObject {
public:
    int hides = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++hides;
        return false;
    }
};

TEST_F(QtServicesTest, KeepOnTopNeitherMovesNorResizesNorRecreates) {
    QWidget window;
    window.setGeometry(120, 80, 300, 200);
    window.show();
    const QPoint place = window.pos();
    const WId id = window.winId();
    QWindow* handle = window.windowHandle();
    HideCounter counter;
    window.installEventFilter(&counter);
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
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->done(0);
    });
    services.message(nullptr, QStringLiteral("<b>"), QStringLiteral("lzcalc"), MessageButtons::Ok,
                     MessageIcon::None);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, QStringLiteral("<b>"));
}

TEST_F(QtServicesTest, TimersTickOnTheEventLoop) {
    int once = 0;
    int repeated = 0;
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
    services.setBusyPointer(true);
    services.setBusyPointer(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    services.setBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    services.setBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lz
