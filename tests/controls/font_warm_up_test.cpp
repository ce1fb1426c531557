// Fonts read on a second thread while the window's thread asks for them: both
// sides see the one database, and the editor's face resolves as without it.
// Each test runs in a process of its own, so the database starts unread.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <optional>

#include "controls/chinese_fonts.h"
#include "controls/font_warm_up.h"
#include "tests/controls/qt_application_test.h"

namespace lz {
namespace {

class FontWarmUpTest : public QtApplicationTest {};

TEST_F(FontWarmUpTest, WindowThreadAsksAtOnceAndGetsTheSameFonts) {
    registerChineseFontSubstitutes();
    std::optional<FontWarmUp> warmUp;
    warmUp.emplace();
    warmUp->applicationMade();

    QFont editorFont(QStringLiteral("宋体"));
    editorFont.setPointSizeF(14.25);
    editorFont.setBold(true);
    const QString drawnFamily = QFontInfo(editorFont).family();
    const QStringList families = QFontDatabase::families();
    warmUp.reset();

    EXPECT_EQ(drawnFamily, QStringLiteral("Noto Serif CJK SC"));
    EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK SC")));
    EXPECT_EQ(QFontDatabase::families(), families);
}

// A start that ends before the application object is made (a signal, a
// failed display) does not wait for it.
TEST(FontWarmUp, EndsWithoutTheApplicationObject) {
    FontWarmUp warmUp;
    warmUp.finish();
    warmUp.finish();
}

TEST(FontWarmUp, ReadsEarlyOnlyWhenQtLeavesTheEnvironmentAlone) {
    EXPECT_TRUE(fontConfigurationMayLoadEarly(QByteArray(), QByteArray()));
    EXPECT_FALSE(fontConfigurationMayLoadEarly("launcher-1-TIME123", QByteArray()));
    EXPECT_FALSE(fontConfigurationMayLoadEarly(QByteArray(), "token"));
    EXPECT_FALSE(fontConfigurationMayLoadEarly("", QByteArray()));
}

}  // namespace
}  // namespace lz
