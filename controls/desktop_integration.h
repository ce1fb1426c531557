#pragma once
// What makes the program one of the desktop's applications: Qt's own texts
// (dialog and message box buttons, the file dialogs' sizes and dates) in
// Chinese, the application icon, and the desktop entry's name, by which task
// bars match the window to the entry.
class QApplication;
class QString;

namespace lz {

// The reverse-DNS application id: the desktop entry's and the icon's name.
QString applicationId();

// Makes Qt's locale Chinese (China) whatever LANG or LC_ALL say, for the
// sizes and dates that Qt's dialogs show, and the fonts' default language
// Simplified Chinese unless FC_LANG says otherwise; leaves the C library's
// locale to the environment. Call before the application object exists.
void useChineseLocale();

// Loads Debian's qtbase_zh_CN translations when they are installed (falls
// back to Qt's English texts silently), then the program's own
// lzcalc_zh_CN.qm from translationFolder for the texts Qt's lack; sets the
// desktop file name. Call once, before the first window.
void integrateWithDesktop(QApplication& app, const QString& translationFolder);

// Sets the application icon, which every window shows. Looking it up loads
// the icon theme and image plugins, so the program does it after its first
// paint; windows that are shown take the icon when it comes.
void setProgramIcon();

}  // namespace lz
