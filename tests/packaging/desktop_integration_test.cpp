#include "controls/desktop_integration.h"

#include <QApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lz {
namespace {

// Its own program: the translator it installs stays for the whole process.
TEST(DesktopIntegration, QtOwnTextsAreChineseAndTheWindowMatchesItsEntry) {
    int argc = 1;
    char name[] = "lzcalc";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    integrateWithDesktop(app, QStringLiteral(LZCALC_TRANSLATION_FOLDER));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("打开(&O)"));
    // Qt's translation lacks it; the program's own has it.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QStringLiteral("文件夹"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), applicationId());
    EXPECT_TRUE(applicationId().endsWith(QStringLiteral(".lzcalc")));
}

}  // namespace
}  // namespace lz
