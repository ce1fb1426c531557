// Fonts read on a second thread while the window's thread asks for them: both
// sides see the one database, and the editor's face resolves as without it.
// The program makes the reader after the application object, as here; each
// test runs in a process of its own, so the database starts unread.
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

}  // namespace
}  // namespace lz
