// The menu bar's overflow arrow, read only when drawn, looks as the style's own.
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "controls/lazy_icon_style.h"
#include "tests/controls/qt_application_test.h"

namespace lz {
namespace {

class DeferredOverflowIcon : public QtApplicationTest {};

QImage imageOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(DeferredOverflowIcon, DrawsTheStylesOwnArrowAndLeavesOtherIconsAlone) {
    const QIcon own = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon trash = QApplication::style()->standardIcon(QStyle::SP_TrashIcon);
    deferMenuBarOverflowIcon();

    const QIcon deferred = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(deferred.isNull());
    EXPECT_EQ(imageOf(deferred), imageOf(own));
    EXPECT_EQ(imageOf(QApplication::style()->standardIcon(QStyle::SP_TrashIcon)), imageOf(trash));

    // A menu bar too narrow for its menus shows the arrow drawn from it.
    QMenuBar bar;
    for (int i = 0; i < 8; ++i) bar.addMenu(QStringLiteral("菜单%1").arg(i));
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    const QIcon shown = bar.findChild<QToolButton*>()->icon();
    EXPECT_EQ(imageOf(shown), imageOf(own));
}

}  // namespace
}  // namespace lz
