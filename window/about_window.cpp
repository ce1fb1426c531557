#include "window/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/program_info.h"

namespace lz {

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner) {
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
}

}  // namespace lz
