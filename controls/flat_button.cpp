#include "controls/flat_button.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QTimer>

#include "controls/services.h"

namespace lz {

namespace {

constexpr float kTwipsPerPixel = 15.0f;

// A leave timer for a button made without services.
class QtLeaveTimer : public Timer {
public:
    explicit QtLeaveTimer(std::function<void()> tick) {
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

int buttonState(Qt::MouseButtons buttons) {
    int state = 0;
    if (buttons & Qt::LeftButton) state |= 1;
    if (buttons & Qt::RightButton) state |= 2;
    if (buttons & Qt::MiddleButton) state |= 4;
    return state;
}

}  // namespace

FlatButton::FlatButton(const QString& caption, QWidget* parent, Services* services)
    : QWidget(parent), services_(services), caption_(caption) {
    setAttribute(Qt::WA_Hover, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    auto tick = [this] { leaveTick(); };
    if (services_)
        leaveTimer_ = services_->createTimer(false, tick);
    else
        leaveTimer_ = std::make_unique<QtLeaveTimer>(tick);
    updateShortcut();
}

FlatButton::~FlatButton() = default;

void FlatButton::set标题(const QString& caption) {
    caption_ = caption;
    updateShortcut();
    updateGeometry();
    restingLook();
}

QColor FlatButton::色彩() const {
    return colour_.isValid() ? colour_ : palette().color(QPalette::Button);
}

void FlatButton::set色彩(const QColor& colour) {
    colour_ = colour;
    update();
}

void FlatButton::set图形(const QPixmap& picture) {
    picture_ = picture;
    restingLook();
}

void FlatButton::set类型(int kind) {
    layoutKind_ = kind;
    restingLook();
}

void FlatButton::set模式(int mode) {
    toggleMode_ = mode;
    restingLook();
}

void FlatButton::set模值(int value) {
    toggleValue_ = value;
    restingLook();
}

QSize FlatButton::sizeHint() const {
    QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption_);
    return text + QSize(12, 8);
}

void FlatButton::setLook(Look look) {
    look_ = look;
    update();
}

void FlatButton::restingLook() {
    if (!isEnabled())
        setLook(Look::Disabled);
    else
        setLook(isToggledDown() ? Look::Sunken : Look::Rest);
}

void FlatButton::flipToggle() {
    toggleValue_ = toggleValue_ == 1 ? 0 : 1;
    restingLook();
}

void FlatButton::updateShortcut() {
    if (shortcutId_ != 0) releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    QKeySequence key = QKeySequence::mnemonic(caption_);
    if (!key.isEmpty()) shortcutId_ = grabShortcut(key);
}

void FlatButton::leaveTick() {
    QPoint p = mapFromGlobal(QCursor::pos());
    if (rect().contains(p)) return;
    leaveTimer_->stop();
    if (isEnabled()) restingLook();
    emit mouseLeft();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const int w = width(), h = height();
    if (look_ != Look::Hover && look_ != Look::HoverToggled) painter.fillRect(rect(), 色彩());
    const bool sunken = look_ == Look::Sunken;
    QRect textRect = rect().translated(sunken ? 1 : 0, sunken ? 1 : 0);
    if (look_ == Look::Disabled) {
        painter.setPen(pal.color(QPalette::Light));
        painter.drawText(textRect.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
        painter.setPen(pal.color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
        return;
    }
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    const QColor light = pal.color(QPalette::Light), shadow = pal.color(QPalette::Dark);
    auto edge = [&](const QColor& topLeft, const QColor& bottomRight, int inset) {
        painter.setPen(topLeft);
        painter.drawLine(inset, inset, w - 1 - inset, inset);
        painter.drawLine(inset, inset, inset, h - 1 - inset);
        painter.setPen(bottomRight);
        painter.drawLine(w - 1 - inset, inset, w - 1 - inset, h - 1 - inset);
        painter.drawLine(inset, h - 1 - inset, w - 1 - inset, h - 1 - inset);
    };
    switch (look_) {
    case Look::Rest: edge(light, shadow, 0); break;
    case Look::Sunken: edge(shadow, light, 0); break;
    case Look::Hover:
        edge(light, pal.color(QPalette::Shadow), 0);
        edge(pal.color(QPalette::Midlight), shadow, 1);
        break;
    case Look::HoverToggled:
        edge(pal.color(QPalette::Shadow), light, 0);
        edge(shadow, pal.color(QPalette::Midlight), 1);
        break;
    case Look::Disabled: break;
    }
}

void FlatButton::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled() || event->button() != Qt::LeftButton) return;
    setLook(isToggledDown() ? Look::Rest : Look::Sunken);
    QPointF p = event->position() * kTwipsPerPixel;
    emit mousePressed(buttonState(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void FlatButton::mouseMoveEvent(QMouseEvent* event) {
    if (!isEnabled() || !rect().contains(event->position().toPoint())) return;
    leaveTimer_->start(10);
    if (event->buttons() & Qt::LeftButton)
        setLook(isToggledDown() ? Look::Rest : Look::Sunken);
    else
        setLook(isToggledDown() ? Look::HoverToggled : Look::Hover);
    QPointF p = event->position() * kTwipsPerPixel;
    emit mouseMoved(buttonState(event->buttons()), shiftState(event->modifiers()), p.x(), p.y());
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!isEnabled() || event->button() != Qt::LeftButton) return;
    restingLook();
    QPointF p = event->position() * kTwipsPerPixel;
    emit mouseReleased(buttonState(event->button()), shiftState(event->modifiers()), p.x(), p.y());
    if (rect().contains(event->position().toPoint())) {
        flipToggle();
        emit clicked();
    }
}

void FlatButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts as a plain press.
    if (!isEnabled() || event->button() != Qt::LeftButton) return;
    setLook(isToggledDown() ? Look::Rest : Look::Sunken);
    emit mousePressed(0, 0, 0.0f, 0.0f);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnabled()) return;
    emit keyDown(event->key(), shiftState(event->modifiers()));
    if (!event->text().isEmpty()) emit keyPressed(event->text().at(0).unicode());
}

void FlatButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnabled()) return;
    emit keyUp(event->key(), shiftState(event->modifiers()));
}

void FlatButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) restingLook();
    QWidget::changeEvent(event);
}

bool FlatButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->shortcutId() == shortcutId_ && isEnabled()) {
            flipToggle();
            emit clicked();
            return true;
        }
    }
    return QWidget::event(event);
}

}  // namespace lz
