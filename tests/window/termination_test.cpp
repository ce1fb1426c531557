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
        const QString stateFile = dir.filePath(QStringLiteral("计算器.设"));

        QProcess process;
        // The message boxes' texts are written to standard error too.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lzcalc.messages.info=true"));
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        QString errors;
        const auto told = [&](const QString& text) {
            errors += QString::fromLocal8Bit(process.readAllStandardError());
            return errors.contains(text);
        };
        // Writes past 512 bytes fail; the copy above was made before the limit.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("ulimit -f 1 && exec \"$0\""), program});
        QVERIFY(process.waitForStarted());
        // The failed save of the defaults is shown in a message box, which waits;
        // a signal then ends the program before its window is shown.
        QTRY_VERIFY_WITH_TIMEOUT(told(QStringLiteral("无法创建状态文件“%1”").arg(stateFile)) ||
                                     process.state() == QProcess::NotRunning,
                                 20000);
        QVERIFY2(process.state() == QProcess::Running, qPrintable(errors));
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

}  // namespace lz

QTEST_GUILESS_MAIN(lz::TerminationTest)
#include "termination_test.moc"
