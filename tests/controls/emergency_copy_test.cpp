// The emergency copy: named with the date and time, never over an earlier
// one, and told once to the next start on its own state file.
#include "controls/emergency_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/controls/file_contents.h"

namespace lz {
namespace {

// Three writes share one clock value: two for the same state file and one for another file of the
// same name. A name clash then gets a numbered suffix, and notices are kept per state file rather
// than per file name.
TEST(EmergencyCopy, KeepsEachCopyAndTellsItOnceToItsStateFile) {
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("state/lzcalc"));
    const QString stateFile = QStringLiteral("/程序/计算器.设");
    const QDateTime now(QDate(2026, 12, 13), QTime(23, 15, 2));
    StateRecord record;
    record.lines[0] = u"7+8=15";

    const EmergencyCopy first = writeEmergencyCopy(folder, stateFile, record, now);
    const EmergencyCopy second = writeEmergencyCopy(folder, stateFile, record, now);
    const EmergencyCopy otherFile = writeEmergencyCopy(folder, QStringLiteral("/别处/计算器.设"), record, now);
    // The copy is named from the state file's base name, the date, and the time to the second,
    // then the state file's suffix; the second write in the same second adds -2 before the suffix.
    EXPECT_EQ(QFileInfo(first.path).fileName(), QStringLiteral("计算器-2026-12-13-231502.设"));
    EXPECT_EQ(QFileInfo(second.path).fileName(), QStringLiteral("计算器-2026-12-13-231502-2.设"));
    EXPECT_EQ(readStateRecord(first.path).lines[0], u"7+8=15");
    // The folder is private to its owner: the group and other read bits must both be clear.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // The first take returns both copies in the order written and forgets them, so a second take
    // for the same file is empty.
    EXPECT_EQ(takeEmergencyCopyNotices(folder, stateFile), (QStringList{first.path, second.path}));
    EXPECT_TRUE(takeEmergencyCopyNotices(folder, stateFile).isEmpty());
    EXPECT_EQ(takeEmergencyCopyNotices(folder, QStringLiteral("/别处/计算器.设")), QStringList{otherFile.path});
}

// A plain file where the state folder should go makes that folder impossible to create. The copy
// then reports an empty path and a non-empty error.
TEST(EmergencyCopy, FolderThatCannotBeMadeIsSaid) {
    QTemporaryDir home;
    const QString blocker = QDir(home.path()).filePath(QStringLiteral("state"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const EmergencyCopy copy =
        writeEmergencyCopy(blocker + QStringLiteral("/lzcalc"), QStringLiteral("/程序/计算器.设"), StateRecord{},
                           QDateTime::currentDateTime());
    EXPECT_TRUE(copy.path.isEmpty());
    EXPECT_FALSE(copy.error.isEmpty());
}

}  // namespace
}  // namespace lz
