#include "window/about_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "window/program_info.h"

namespace lz {
namespace {

// Title bars draw their caption in a bold face of about the window's size,
// between the window icon and the close box; this is room for all three.
int captionRoom(const QString& caption, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

}  // namespace

// A fixed size and only a close box: the window has nothing to show larger
// and nothing to come back to from the task bar.
AboutWindow::AboutWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("关于") + programName());
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(programName(), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("版本 ") + programVersion(), this), 0,
                      Qt::AlignHCenter);
    layout->addWidget(new QLabel(authorCredit(), this), 0, Qt::AlignHCenter);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    const QSize content = sizeHint();
    setFixedSize(std::max(content.width(), captionRoom(windowTitle(), font())), content.height());
}

}  // namespace lz
