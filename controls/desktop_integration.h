#pragma once
// What makes the program one of the desktop's applications: Qt's own texts
// (dialog and message box buttons) in Chinese, the application icon, and the
// desktop entry's name, by which task bars match the window to the entry.
class QApplication;
class QString;

namespace lz {

// The reverse-DNS application id: the desktop entry's and the icon's name.
QString applicationId();

// Loads Debian's qtbase_zh_CN translations when they are installed (falls
// back to Qt's English texts silently), sets the desktop file name and the
// window icon. Call once, before the first window.
void integrateWithDesktop(QApplication& app);

}  // namespace lz
