#include "controls/qt_services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMimeData>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QWidget>

#include "controls/file_dialogs.h"

namespace lz {
namespace {

constexpr int kMaxLoadedSounds = 64;

class QtTimer : public Timer {
public:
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

QtServices::QtServices() = default;

QtServices::~QtServices() { qDeleteAll(sounds_); }

void QtServices::keepOnTop(QWidget* window, bool on) {
    Qt::WindowFlags flags = window->windowFlags();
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
    handle->setFlags(flags);
}

std::unique_ptr<Timer> makeQtTimer(bool singleShot, std::function<void()> tick) {
    return std::make_unique<QtTimer>(singleShot, std::move(tick));
}

std::unique_ptr<Timer> QtServices::createTimer(bool singleShot, std::function<void()> tick) {
    return makeQtTimer(singleShot, std::move(tick));
}

void QtServices::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

MessageAnswer QtServices::message(QWidget* owner, const QString& text, const QString& title,
                                  MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);  // a formula name such as "<b>" shows as typed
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
    }
    box.exec();
    const QMessageBox::ButtonRole role = box.buttonRole(box.clickedButton());
    switch (buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::OkCancel:
        case MessageButtons::OkCancelDefaultCancel:
            return role == QMessageBox::AcceptRole ? MessageAnswer::Ok : MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            return role == QMessageBox::YesRole ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return MessageAnswer::Cancel;
}

std::optional<QString> QtServices::saveFileName(QWidget* owner, const QString& caption,
                                                const QString& filter, const QString& folder) {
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
    if (!ok) return std::nullopt;
    return font;
}

void QtServices::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtServices::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool QtServices::clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QString QtServices::clipboardText() { return QGuiApplication::clipboard()->text(); }

void QtServices::playSound(const QString& path) {
    if (playing_) {
        playing_->stop();
        playing_ = nullptr;
    }
    if (!QFileInfo(path).isFile()) return;
    // With no output device every new effect would warn on the terminal; a
    // machine without sound simply stays silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    QSoundEffect* effect = sounds_.value(path);
    if (!effect) {
        if (sounds_.size() >= kMaxLoadedSounds) {
            qDeleteAll(sounds_);
            sounds_.clear();
        }
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
        sounds_.insert(path, effect);
    }
    // Plays once loaded when still loading; an effect that failed to load stays silent.
    effect->play();
    playing_ = effect;
}

void QtServices::setBusyPointer(bool busy) {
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
