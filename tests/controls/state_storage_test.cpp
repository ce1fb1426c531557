/*
 * Exercises loadStateFile and saveStateFile against a real file in a temporary folder. The tests
 * cover a first start creating the file from the defaults, saved records loading back, truncated
 * files being copied aside, a failing write keeping the old file, and overlong text being cut.
 * Each test gets a fresh fixture, so it has its own folder and path. The helpers readAll,
 * writeAll, imageOf and damagedCopyPath let the tests compare the file's bytes with the image of a
 * record.
 */
#include "controls/state_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "model/state_defaults.h"
#include "model/state_file.h"
#include "state_file_helpers.h"

namespace lz {
namespace {

class StateStorage : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The state file sits inside the fixture's temporary folder, which goes away with the fixture,
    // so one test's file is not seen by another.
    QString path = dir.filePath(QString::fromUtf8(kStateFileName));
    StateRecord defaults = defaultStateRecord(28800, 18000);

    // Differs from the defaults in two lines, the caret line and the window width, so a load that
    // ignored the file would not match it.
    StateRecord sample() const {
        StateRecord r = defaults;
        r.lines[0] = u"3+5*2=13";
        r.lines[1] = u"三加五";
        r.caretLine = 2;
        r.windowWidth = 6000;
        return r;
    }
};

TEST_F(StateStorage, FirstStartWritesTheDefaultsAndReadsThemBack) {
    StateRecord record;
    const StateLoadResult result = loadStateFile(path, defaults, record);
    EXPECT_EQ(result.status, StateLoadStatus::Created);
    EXPECT_TRUE(result.created.saved);
    EXPECT_EQ(readAll(path), imageOf(defaults));
    EXPECT_EQ(record, defaults);
}

TEST_F(StateStorage, SavedRecordLoadsBack) {
    ASSERT_TRUE(saveStateFile(path, sample()).saved);
    StateRecord record;
    const StateLoadResult result = loadStateFile(path, defaults, record);
    EXPECT_EQ(result.status, StateLoadStatus::Read);
    EXPECT_EQ(record, sample());
    EXPECT_FALSE(QFileInfo::exists(damagedCopyPath(path)));
}

TEST_F(StateStorage, ShorterRecordReplacesALongerFileWhole) {
    // The 700 trailing junk bytes mean the save must replace the file whole rather than overwrite
    // its start, or the exact image check fails.
    writeAll(path, imageOf(sample()) + QByteArray(700, 'x'));
    ASSERT_TRUE(saveStateFile(path, defaults).saved);
    EXPECT_EQ(readAll(path), imageOf(defaults));
    StateRecord record;
    // Empty defaults here show the loaded values come from the file, not from the defaults
    // argument.
    EXPECT_EQ(loadStateFile(path, StateRecord{}, record).status, StateLoadStatus::Read);
    EXPECT_EQ(record, defaults);
}

// A file cut at any byte is kept aside, and the load starts from the defaults
// plus whatever was read whole.
TEST_F(StateStorage, DamagedFileIsCopiedAsideAtEveryTruncation) {
    const QByteArray whole = imageOf(sample());
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const QByteArray cut = whole.left(size);
        writeAll(path, cut);
        StateRecord record;
        const StateLoadResult result = loadStateFile(path, defaults, record);
        ASSERT_EQ(result.status, StateLoadStatus::Damaged) << size;
        ASSERT_EQ(result.damagedCopy, damagedCopyPath(path));
        ASSERT_EQ(readAll(result.damagedCopy), cut) << size;
        ASSERT_EQ(readAll(path), cut) << "the damaged file itself is left alone";
        // Removing the copy makes each following size prove that a new copy is written, rather
        // than finding the previous one.
        ASSERT_TRUE(QFile::remove(result.damagedCopy));
        ASSERT_EQ(record.formulas, defaults.formulas);  // far past every cut tested here but the last
        if (size >= 2 + 8) {
            ASSERT_EQ(record.lines[0], u"3+5*2=13") << size;
        }
    }
}

TEST_F(StateStorage, FailedSaveLeavesTheOldFileIntact) {
    ASSERT_TRUE(saveStateFile(path, sample()).saved);
    const QByteArray before = readAll(path);

    // Writes past 1000 bytes fail, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    StateRecord changed = sample();
    changed.lines[0] = u"changed";
    const StateSaveResult result = saveStateFile(path, changed);
    // The limit and the signal are restored before any assertion, so a failed check cannot leave
    // later tests unable to write.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readAll(path), before);
    // Hidden is included so that a dot-named temporary file would be counted too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left behind";
}

TEST_F(StateStorage, SaveIntoMissingFolderFails) {
    const StateSaveResult result =
        saveStateFile(dir.filePath(QStringLiteral("gone/")) + QString::fromUtf8(kStateFileName), defaults);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST_F(StateStorage, TooLongTextIsReportedAndTheFileStaysReadable) {
    StateRecord r = defaults;
    r.lines[3] = std::u16string(40000, u'中');
    const StateSaveResult result = saveStateFile(path, r);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.textCut);
    StateRecord record;
    EXPECT_EQ(loadStateFile(path, defaults, record).status, StateLoadStatus::Read);
    // 40000 characters come back as 32767, and the save still succeeds with textCut set.
    EXPECT_EQ(record.lines[3], std::u16string(32767, u'中'));
    EXPECT_EQ(record.formulas, defaults.formulas);
}

}  // namespace
}  // namespace lz
