/*
 * Checks two functions. findProgramPaths decides from the executable's folder where the state
 * file, sounds and translations live. carryOverEarlierStateFile copies an earlier state file into
 * the data folder. Each test points XDG_DATA_HOME at a temporary folder, so the user data folder
 * is lzcalc inside it. A writable plain folder keeps the state beside the program. An installed
 * layout or a read-only folder moves it to the data folder, and the read-only case also keeps the
 * old place as the earlier state file.
 */
#include "controls/program_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "model/state_file.h"
#include "state_file_helpers.h"

namespace lz {
namespace {

const QString kStateName = QString::fromUtf8(kStateFileName);

// Points $XDG_DATA_HOME at a temporary folder for one test.
class ProgramFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is saved and put back in TearDown, so the environment change stays inside
        // one test.
        saved_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

    QTemporaryDir dataHome;
    QTemporaryDir dir;
    QDir root{dir.path()};
    // Ends in a slash, as programFolder does.
    QString dataFolder() const { return dataHome.path() + QStringLiteral("/lzcalc/"); }

private:
    QByteArray saved_;
};

TEST_F(ProgramFolders, WritableExecutableFolderHoldsTheStateFile) {
    const lz::ProgramPaths paths = findProgramPaths(dir.path());
    // Folder paths carry a trailing slash, so the state file is the folder followed by its name.
    EXPECT_EQ(paths.programFolder, dir.path() + u'/');
    EXPECT_EQ(paths.stateFile(), dir.path() + u'/' + kStateName);
    // Nothing is left to carry over when the state stays beside the program.
    EXPECT_TRUE(paths.earlierStateFile.isEmpty());
}

TEST_F(ProgramFolders, InstalledProgramKeepsItsStateInTheUserDataFolder) {
    // Writable or not (root, an unpacked package): the installed layout decides.
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/share/lzcalc/声音")));
    // bin beside share/lzcalc marks an installed program, and finding the paths creates the data
    // folder.
    const lz::ProgramPaths paths = findProgramPaths(root.filePath(QStringLiteral("usr/bin")));
    EXPECT_EQ(paths.programFolder, dataFolder());
    EXPECT_TRUE(QFileInfo(dataFolder()).isDir());
    EXPECT_EQ(paths.soundFolder, root.filePath(QStringLiteral("usr/share/lzcalc/声音/")));
}

TEST_F(ProgramFolders, SoundsAndTranslationsBesideTheExecutableComeFirst) {
    const struct {
        QString name;
        // A pointer to member lets one loop check both folder fields.
        QString lz::ProgramPaths::*folder;
    } kinds[] = {{QStringLiteral("声音"), &lz::ProgramPaths::soundFolder},
                 {QStringLiteral("translations"), &lz::ProgramPaths::translationFolder}};
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    for (const auto& kind : kinds) {
        ASSERT_TRUE(root.mkpath(QStringLiteral("share/lzcalc/") + kind.name));
        // With only share/lzcalc's folder present, that folder is chosen. Once bin has its own,
        // bin's wins.
        EXPECT_EQ(findProgramPaths(bin).*kind.folder, root.filePath(QStringLiteral("share/lzcalc/") + kind.name + u'/'));
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin/") + kind.name));
        EXPECT_EQ(findProgramPaths(bin).*kind.folder, root.filePath(QStringLiteral("bin/") + kind.name + u'/'));
    }
}

TEST_F(ProgramFolders, ReadOnlyExecutableFolderUsesTheUserDataFolder) {
    // Permissions are restored before any check, so a failing expectation cannot leave a folder
    // the temporary directory cannot delete.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFileInfo(dir.path()).isWritable();
    const lz::ProgramPaths paths = findProgramPaths(dir.path());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable) GTEST_SKIP() << "root writes anywhere: ctest runs this case as an ordinary user";
    EXPECT_EQ(paths.programFolder, dataFolder());
    // The place beside the executable is recorded so its state file can be carried over.
    EXPECT_EQ(paths.earlierStateFile, dir.path() + u'/' + kStateName);
}

// The folders of a program whose state moved from `old` to the data folder.
lz::ProgramPaths movedPaths(const QString& old, const QString& data) {
    // The data folder is created so carry-over has somewhere to write.
    lz::ProgramPaths paths;
    paths.programFolder = data;
    paths.earlierStateFile = old + u'/' + kStateName;
    QDir().mkpath(data);
    return paths;
}

TEST_F(ProgramFolders, EarlierStateFileIsTheStartWhenTheDataFolderHasNone) {
    const lz::ProgramPaths paths = movedPaths(dir.path(), dataFolder());
    const QByteArray lines("the person's lines", 18);
    writeAll(paths.earlierStateFile, lines);

    // It returns true when it copied, and the earlier file stays where it was.
    EXPECT_TRUE(carryOverEarlierStateFile(paths));
    EXPECT_EQ(readAll(paths.stateFile()), lines);
    EXPECT_EQ(readAll(paths.earlierStateFile), lines);  // left as it was

    // From then on the data folder's own file wins.
    writeAll(paths.stateFile(), QByteArrayLiteral("saved since"));
    // Once the data folder holds a state file, carry-over does nothing and returns false.
    EXPECT_FALSE(carryOverEarlierStateFile(paths));
    EXPECT_EQ(readAll(paths.stateFile()), QByteArrayLiteral("saved since"));
}

TEST_F(ProgramFolders, OnlyARegularEarlierFileIsCarriedOver) {
    const lz::ProgramPaths paths = movedPaths(dir.path(), dataFolder());
    // None, empty, a FIFO (which would block a read), a folder.
    EXPECT_FALSE(carryOverEarlierStateFile(paths));
    writeAll(paths.earlierStateFile, {});
    EXPECT_FALSE(carryOverEarlierStateFile(paths));
    QFile::remove(paths.earlierStateFile);
    // The FIFO is refused without blocking the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(paths.earlierStateFile).constData(), 0600), 0);
    EXPECT_FALSE(carryOverEarlierStateFile(paths));
    QFile::remove(paths.earlierStateFile);
    ASSERT_TRUE(QDir().mkdir(paths.earlierStateFile));
    EXPECT_FALSE(carryOverEarlierStateFile(paths));
    // None of the refused cases creates a state file in the data folder.
    EXPECT_FALSE(QFileInfo::exists(paths.stateFile()));
}

}  // namespace
}  // namespace lz
