// The menu bar's overflow arrow, read only when drawn, looks as the style's own.
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include <cstdlib>

#include "controls/lazy_icon_style.h"
#include "tests/controls/qt_application_test.h"

namespace lz {
namespace {

class DeferredOverflowIcon : public QtApplicationTest {};

QImage imageOf(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The same picture: the same size, and no channel of a pixel more than 3
// apart. Qt 6.8 renders an icon's first pixmap of a size a little unlike
// the later ones it caches (2 at most in a channel), so exact equality
// would compare Qt's caching, not the arrow.
bool looksAlike(const QIcon& a, const QIcon& b) {
    const QImage first = imageOf(a), second = imageOf(b);
    if (first.size() != second.size() || first.isNull()) return false;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            for (const int difference : {qAlpha(p) - qAlpha(q), qRed(p) - qRed(q), qGreen(p) - qGreen(q),
                                         qBlue(p) - qBlue(q)}) {
                if (std::abs(difference) > 3) return false;
            }
        }
    }
    return true;
}

TEST_F(DeferredOverflowIcon, DrawsTheStylesOwnArrowAndLeavesOtherIconsAlone) {
    const QIcon own = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon trash = QApplication::style()->standardIcon(QStyle::SP_TrashIcon);
    deferMenuBarOverflowIcon();

    const QIcon deferred = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(deferred.isNull());
    EXPECT_TRUE(looksAlike(deferred, own));
    EXPECT_TRUE(looksAlike(QApplication::style()->standardIcon(QStyle::SP_TrashIcon), trash));
    EXPECT_FALSE(looksAlike(deferred, trash));

    // A menu bar too narrow for its menus shows the arrow drawn from it.
    QMenuBar bar;
    for (int i = 0; i < 8; ++i) bar.addMenu(QStringLiteral("菜单%1").arg(i));
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    const QIcon shown = bar.findChild<QToolButton*>()->icon();
    EXPECT_TRUE(looksAlike(shown, own));
}

}  // namespace
}  // namespace lz
