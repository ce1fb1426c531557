#include "controls/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>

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
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    const bool visible = window->isVisible();
    const QPoint place = window->pos();
    const QSize size = window->size();
    // Changing a top-level window's flags hides it; show it again where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        window->move(place);
        window->resize(size);
        window->show();
    }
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
                                                const QString& filter) {
    QString path = QFileDialog::getSaveFileName(owner, caption, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtServices::openFileName(QWidget* owner, const QString& caption,
                                                const QString& filter) {
    QString path = QFileDialog::getOpenFileName(owner, caption, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QFont> QtServices::chooseFont(QWidget* owner, const QFont& initial) {
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, initial, owner);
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
