#include "controls/desktop_integration.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lz {
namespace {

void installTranslation(QApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QString applicationId() { return QStringLiteral(LZCALC_APP_ID); }

void useChineseLocale() {
    // Qt reads its system locale from these variables the first time it is
    // asked and keeps it; the C library reads them while the application
    // object is made. Qt is asked here with Chinese in them, and the user's
    // values go back before the C library sees them.
    const QByteArray all = qgetenv("LC_ALL");
    const QByteArray languages = qgetenv("LANGUAGE");
    const bool hadAll = qEnvironmentVariableIsSet("LC_ALL");
    const bool hadLanguages = qEnvironmentVariableIsSet("LANGUAGE");
    qputenv("LC_ALL", "zh_CN.UTF-8");
    qunsetenv("LANGUAGE");
    (void)QLocale::system();
    if (hadAll) qputenv("LC_ALL", all); else qunsetenv("LC_ALL");
    if (hadLanguages) qputenv("LANGUAGE", languages);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // Fontconfig takes its default language from the locale variables too:
    // without this, Chinese text under an English or C locale is drawn from
    // a Japanese face, with Japanese forms of many characters.
    if (!qEnvironmentVariableIsSet("FC_LANG")) qputenv("FC_LANG", "zh-cn");
}

void integrateWithDesktop(QApplication& app, const QString& translationFolder) {
    // The program's own texts are Chinese whatever the locale; Qt's follow them.
    // A translator installed later is asked first: the program's own file
    // adds what Qt's lacks.
    installTranslation(app, QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslation(app, QStringLiteral("lzcalc_zh_CN"), translationFolder);

    QGuiApplication::setDesktopFileName(applicationId());
}

void setProgramIcon() {
    // From the icon theme once installed; from the installed tree beside the
    // executable when it was unpacked elsewhere (a build tree has none).
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath())
                                      .absoluteFilePath(QStringLiteral("../share/icons/hicolor/256x256/apps/") +
                                                        applicationId() + QStringLiteral(".png"));
    QApplication::setWindowIcon(QIcon::fromTheme(applicationId(), QIcon(besideProgram)));
}

}  // namespace lz
