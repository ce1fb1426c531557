/*
 * Gives the program its window-system services over Qt widgets: timers, message boxes with their
 * own button labels, file and font dialogs, the clipboard, sound, the busy cursor and the beep.
 * QtServices keeps two pieces of state across calls. One is the sound output, made through the
 * maker passed at construction. The other is whether it has pushed a wait cursor, so that override
 * cursors stay balanced.
 */
#include "controls/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include "controls/file_dialogs.h"

namespace lz {
namespace {

// Off unless QT_LOGGING_RULES="lzcalc.messages.info=true": then every
// message box's text is also written to standard error, where a test or a
// report of a problem can read it.
Q_LOGGING_CATEGORY(userMessages, "lzcalc.messages", QtWarningMsg)

class QtTimer : public Timer {
public:
    // The QTimer is a member, so the connection to tick ends when this object is destroyed; a
    // single-shot timer fires once per start.
    QtTimer(bool singleShot, std::function<void()> tick) {
        timer_.setSingleShot(singleShot);
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// MessageIcon::None and any unmatched value come out as NoIcon.
QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtServices::QtServices(SoundOutputMaker makeSoundOutput) : makeSoundOutput_(std::move(makeSoundOutput)) {}

QtServices::~QtServices() = default;

void QtServices::keepOnTop(QWidget* window, bool on) {
    Qt::WindowFlags flags = window->windowFlags();
    // Returning when the flag already matches leaves a shown window untouched.
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow* handle = window->windowHandle();
    if (!handle) {
        window->setWindowFlags(flags);  // nothing on screen yet to re-create
        return;
    }
    // QWidget::setWindowFlags would hide and re-create a shown window, ending a
    // modal dialog that runs over it; the window system's handle takes the
    // hint in place.
    window->overrideWindowFlags(flags);
    // overrideWindowFlags records the flags on the widget without re-creating it, and setFlags
    // passes the same flags to the native window so the hint takes effect.
    handle->setFlags(flags);
}

std::unique_ptr<Timer> makeQtTimer(bool singleShot, std::function<void()> tick) {
    return std::make_unique<QtTimer>(singleShot, std::move(tick));
}

std::unique_ptr<Timer> QtServices::createTimer(bool singleShot, std::function<void()> tick) {
    return makeQtTimer(singleShot, std::move(tick));
}

// Runs pending events, such as repaints, without waiting for new ones.
void QtServices::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

MessageAnswer QtServices::message(QWidget* owner, const QString& text, const QString& title,
                                  MessageButtons buttons, MessageIcon icon) {
    // The text is logged before exec, so it reaches standard error while the box is still open.
    qCInfo(userMessages).noquote() << text;
    // No standard buttons here: each case below adds its own labelled buttons with roles.
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);  // a formula name such as "<b>" shows as typed
    // The default button decides what Enter gives; OkCancelDefaultCancel is OkCancel with Enter
    // meaning cancel.
    switch (buttons) {
        case MessageButtons::Ok:
            box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
            break;
        case MessageButtons::OkCancel:
            box.setDefaultButton(box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole));
            box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
            break;
        case MessageButtons::OkCancelDefaultCancel:
            box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
            box.setDefaultButton(box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
            break;
        case MessageButtons::YesNo:
            box.setDefaultButton(box.addButton(QStringLiteral("是"), QMessageBox::YesRole));
            box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
            break;
        case MessageButtons::UnsavedWork:
            box.setDefaultButton(box.addButton(QStringLiteral("重试"), QMessageBox::AcceptRole));
            box.addButton(QStringLiteral("保存为文本…"), QMessageBox::ActionRole);
            box.addButton(QStringLiteral("不保存，关闭"), QMessageBox::DestructiveRole);
            box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);  // also Escape and the close box
            break;
    }
    box.exec();
    // When clickedButton is null, its role is InvalidRole, which maps to the negative answer
    // below.
    const QMessageBox::ButtonRole role = box.buttonRole(box.clickedButton());
    switch (buttons) {
        // A box with one Ok button has one answer, however it was closed.
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::OkCancel:
        case MessageButtons::OkCancelDefaultCancel:
            // Only the accepting button counts as Ok; Escape or the close box give Cancel.
            return role == QMessageBox::AcceptRole ? MessageAnswer::Ok : MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            // Any role but Yes counts as No, a closed box included.
            return role == QMessageBox::YesRole ? MessageAnswer::Yes : MessageAnswer::No;
        case MessageButtons::UnsavedWork:
            switch (role) {
                case QMessageBox::AcceptRole: return MessageAnswer::Retry;
                case QMessageBox::ActionRole: return MessageAnswer::SaveAsText;
                case QMessageBox::DestructiveRole: return MessageAnswer::Discard;
                default: return MessageAnswer::Cancel;
            }
    }
    // Reached only for a buttons value outside the enum.
    return MessageAnswer::Cancel;
}

std::optional<QString> QtServices::saveFileName(QWidget* owner, const QString& caption,
                                                const QString& filter, const QString& folder) {
    // Both file questions go through askForFile; only the dialog kind differs.
    return askForFile(FileDialogKind::Save, owner, caption, filter, folder);
}

std::optional<QString> QtServices::openFileName(QWidget* owner, const QString& caption,
                                                const QString& filter, const QString& folder) {
    return askForFile(FileDialogKind::Open, owner, caption, filter, folder);
}

std::optional<QFont> QtServices::chooseFont(QWidget* owner, const QFont& initial) {
    bool ok = false;
    // Qt's own dialog, a child of the owner, so that it opens above a topmost owner.
    QFont font = QFontDialog::getFont(&ok, initial, owner, QString(), QFontDialog::DontUseNativeDialog);
    // A cancelled dialog gives nullopt rather than the initial font.
    if (!ok) return std::nullopt;
    return font;
}

void QtServices::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtServices::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool QtServices::clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may offer no data at all, hence the null check.
    return data && data->hasText();
}

QString QtServices::clipboardText() { return QGuiApplication::clipboard()->text(); }

void QtServices::playSound(const QString& path) {
    // A new sound cuts the last, also when it is silent itself.
    if (sound_) sound_->stop();
    // A missing file ends here after the stop, so it silences the last sound without starting
    // another.
    if (!QFileInfo(path).isFile()) return;
    // The output is made at the first sound whose file exists, so a session that plays none never
    // calls the maker.
    if (!sound_) sound_ = makeSoundOutput_();
    // With no output device every new sound would warn on the terminal; a
    // machine without sound simply stays silent.
    if (!sound_->hasDevice()) return;
    sound_->play(path);
}

void QtServices::setBusyPointer(bool busy) {
    // The guard keeps Qt's override-cursor stack balanced. For example, true, true, false pushes
    // one wait cursor and pops it once, leaving the normal pointer.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtServices::beep() { QApplication::beep(); }

}  // namespace lz
