// The real program saves its state when it is told to end by a signal.
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

#include "tests/model/default_state_image.h"

namespace lz {

class TerminationTest : public QObject {
    Q_OBJECT

    static ino_t inodeOf(const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }

private slots:
    void signalSavesTheStateFile_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void signalSavesTheStateFile() {
        QFETCH(int, signalNumber);
        // A copy of the program in a folder of its own keeps its state file there.
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("lzcalc"));
        QVERIFY(QFile::copy(QStringLiteral(LZCALC_EXECUTABLE), program));
        const QString stateFile = dir.filePath(QStringLiteral("计算器.设"));

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        QVERIFY(process.waitForStarted());
        // The first start writes the defaults while loading; the signal
        // handlers are in place before that. The file is left alone, since the
        // load reads it back: a save at the signal replaces it by a new file.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(stateFile).size() == defaultStateImageSize(), 20000);
        const ino_t written = inodeOf(stateFile);

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QFileInfo(stateFile).size(), defaultStateImageSize());
        QVERIFY(inodeOf(stateFile) != written);
    }

    // Under a file size limit the first save fails with EFBIG and is reported;
    // the program is not ended by SIGXFSZ.
    void fileSizeLimitDoesNotEndTheProgram() {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("lzcalc"));
        QVERIFY(QFile::copy(QStringLiteral(LZCALC_EXECUTABLE), program));

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Writes past 512 bytes fail; the copy above was made before the limit.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("ulimit -f 1 && exec \"$0\""), program});
        QVERIFY(process.waitForStarted());
        const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
        const auto ignoresFileSizeSignal = [&] {
            QFile file(status);
            if (!file.open(QIODevice::ReadOnly)) return false;
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (line.startsWith("SigIgn:"))
                    return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1) != 0;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ignoresFileSizeSignal() || process.state() == QProcess::NotRunning,
                                 20000);
        // The failed save of the defaults is shown in a message box, which waits.
        process.waitForFinished(2000);
        QCOMPARE(process.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

}  // namespace lz

QTEST_GUILESS_MAIN(lz::TerminationTest)
#include "termination_test.moc"
