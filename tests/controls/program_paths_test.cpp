#include "controls/program_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lz {
namespace {

TEST(ProgramPaths, WritableExecutableFolderHoldsTheStateFile) {
    QTemporaryDir dir;
    const ProgramPaths paths = findProgramPaths(dir.path());
    EXPECT_EQ(paths.programFolder, dir.path() + u'/');
    EXPECT_EQ(paths.stateFile(), dir.path() + QStringLiteral("/计算器.设"));
}

TEST(ProgramPaths, SoundsBesideTheExecutableComeFirst) {
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/lzcalc/声音")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    EXPECT_EQ(findProgramPaths(bin).soundFolder, root.filePath(QStringLiteral("share/lzcalc/声音/")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin/声音")));
    EXPECT_EQ(findProgramPaths(bin).soundFolder, root.filePath(QStringLiteral("bin/声音/")));
}

TEST(ProgramPaths, ReadOnlyExecutableFolderUsesTheUserDataFolder) {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(dir.path()).isWritable()) GTEST_SKIP() << "running as a user who can write anywhere";
    const ProgramPaths paths = findProgramPaths(dir.path());
    EXPECT_NE(paths.programFolder, dir.path() + u'/');
    EXPECT_TRUE(paths.programFolder.endsWith(u'/'));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace lz
