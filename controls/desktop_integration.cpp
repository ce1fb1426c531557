#include "controls/desktop_integration.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace lz {

QString applicationId() { return QStringLiteral(LZCALC_APP_ID); }

void integrateWithDesktop(QApplication& app) {
    // The program's own texts are Chinese whatever the locale; Qt's follow them.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    } else {
        delete qtTexts;
    }

    QGuiApplication::setDesktopFileName(applicationId());
    // From the icon theme once installed; from the installed tree beside the
    // executable when it was unpacked elsewhere (a build tree has none).
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath())
                                      .absoluteFilePath(QStringLiteral("../share/icons/hicolor/256x256/apps/") +
                                                        applicationId() + QStringLiteral(".png"));
    QApplication::setWindowIcon(QIcon::fromTheme(applicationId(), QIcon(besideProgram)));
}

}  // namespace lz
