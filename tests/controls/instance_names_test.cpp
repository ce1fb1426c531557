/*
 * Checks instanceNamesFor, which turns a state file path and a runtime folder into a lock file
 * path and a local server name. Paths that reach one file through symlinks or .. must give the
 * same names, both before and after the file exists. Different files must give different names. A
 * path whose folder does not exist gives none.
 */
#include "controls/instance_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "model/state_file.h"
#include "state_file_helpers.h"

namespace lz {
namespace {

const QString kStateName = QString::fromUtf8(kStateFileName);

class InstanceNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.mkpath(QStringLiteral("data")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("other")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("run")));
    }
    QString at(const QString& relative) const { return root.filePath(relative); }
    // Every name is computed against the same run folder under the temporary root.
    InstanceNames namesOf(const QString& relative) const { return instanceNamesFor(at(relative), at(QStringLiteral("run"))); }

    QTemporaryDir dir;
    QDir root{dir.path()};
};

// Every way of reaching data/计算器.设 meets the same calculator, whether the
// file is there yet or not.
TEST_F(InstanceNamesTest, EveryPathToOneFileGivesOneLockAndOneServer) {
    const QString file = QStringLiteral("data/") + kStateName;
    // One link stands for the folder and one for the file itself. The file link dangles until the
    // loop writes the file.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("data")), at(QStringLiteral("folder-link"))));
    ASSERT_TRUE(QFile::link(at(file), at(QStringLiteral("other/file-link"))));
    const QString ways[] = {file, QStringLiteral("folder-link/") + kStateName, QStringLiteral("other/../") + file,
                            QStringLiteral("other/file-link")};

    for (const bool written : {false, true}) {
        if (written) writeAll(at(file), QByteArrayLiteral("record"));
        const InstanceNames names = namesOf(file);
        // The lock file is the canonical state file path plus .lock, so the temporary root is
        // canonicalised for the comparison.
        EXPECT_EQ(names.lockFile, QDir(dir.path()).canonicalPath() + u'/' + file + QStringLiteral(".lock"));
        for (const QString& way : ways) {
            SCOPED_TRACE(way.toStdString() + (written ? " (written)" : " (not yet written)"));
            EXPECT_EQ(namesOf(way).lockFile, names.lockFile);
            EXPECT_EQ(namesOf(way).serverName, names.serverName);
        }
    }
}

TEST_F(InstanceNamesTest, TwoFilesGiveTwoServersInTheRuntimeFolder) {
    const InstanceNames first = namesOf(QStringLiteral("data/") + kStateName);
    const InstanceNames second = namesOf(QStringLiteral("other/") + kStateName);
    EXPECT_NE(first.serverName, second.serverName);
    EXPECT_NE(first.lockFile, second.lockFile);
    for (const InstanceNames& names : {first, second}) {
        // Server names are paths in the run folder beginning with lzcalc-.
        EXPECT_TRUE(names.serverName.startsWith(at(QStringLiteral("run/lzcalc-")))) << names.serverName.toStdString();
        // A socket's path must fit in sockaddr_un's 108 bytes.
        EXPECT_LT(names.serverName.size() - at(QStringLiteral("run")).size(), 40);
    }
}

// A missing folder leaves both names empty rather than giving a partial path.
TEST_F(InstanceNamesTest, AFolderThatDoesNotExistGivesNoNames) {
    const InstanceNames names = namesOf(QStringLiteral("missing/") + kStateName);
    EXPECT_TRUE(names.lockFile.isEmpty());
    EXPECT_TRUE(names.serverName.isEmpty());
}

}  // namespace
}  // namespace lz
