/*
 * Draws and drives the flat button: mouse, key, shortcut and enable changes each pick a Look
 * through restingLook, pressedLook or setLook, and paintEvent draws the surface, picture and
 * caption from surfaceLook_ and the border from look_. Border tables hold twip offsets from the
 * edges, which are converted to pixels per segment. Leaving is found by polling: a move inside
 * starts the leave timer, and each tick checks where the cursor is. A left release inside, the
 * access-key shortcut and click() all end in flipToggle followed by clicked. Mouse positions are
 * turned into twips before the mouse signals carry them.
 */
#include "controls/flat_button.h"

#include <QAccessible>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <array>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/qt_services.h"
#include "controls/services.h"
#include "controls/twips.h"

namespace lz {

namespace {

// Interval of the leave test; hover events are off, so the timer compares the cursor's place with
// the button instead.
constexpr int kLeaveTestMs = 10;

// One end coordinate of a border segment: a length in twips from the left or
// top edge (ref 0), or from the inner width W or height H.
struct Coordinate {
    // 'W' or 'H' takes the inner width or height as base; any other value, 0 in the tables, counts
    // from the top or left edge.
    char ref;
    int twips;
};

// A one-pixel border segment from (x1, y1) up to, not including, (x2, y2);
// index 0 and 1 are drawn in the button highlight, 2 and 3 in the button
// shadow, 4 and 5 in the 3-D light, 6 and 7 in the 3-D dark shadow. Segments
// a look leaves out are not drawn.
struct Segment {
    int index;
    Coordinate x1, y1, x2, y2;
};

// Rest puts the highlight on the top and left and the shadow on the right and bottom; Sunken puts
// the same two colours on the opposite edges.
constexpr std::array<Segment, 4> kRestBorder{{
    {0, {0, 0}, {0, 0}, {'W', -20}, {0, 0}},
    {1, {0, 0}, {0, 0}, {0, 0}, {'H', -20}},
    {2, {'W', -20}, {0, 0}, {'W', -20}, {'H', 10}},
    {3, {0, 0}, {'H', -20}, {'W', 10}, {'H', -20}},
}};
constexpr std::array<Segment, 4> kSunkenBorder{{
    {0, {'W', -20}, {0, 0}, {'W', -20}, {'H', 10}},
    {1, {0, 0}, {'H', -20}, {'W', 10}, {'H', -20}},
    {2, {0, 0}, {0, 0}, {'W', -20}, {0, 0}},
    {3, {0, 0}, {0, 0}, {0, 0}, {'H', -20}},
}};
// Hover adds an inner shadow 30 twips in from the right and bottom and a 3-D light 20 twips in
// from the top and left; the toggled table exchanges these roles so the edge looks pressed in.
constexpr std::array<Segment, 8> kHoverBorder{{
    {0, {0, 0}, {0, 0}, {'W', -20}, {0, 0}},
    {1, {0, 0}, {0, 0}, {0, 0}, {'H', -20}},
    {2, {'W', -30}, {0, 15}, {'W', -30}, {'H', -20}},
    {3, {0, 15}, {'H', -30}, {'W', -20}, {'H', -30}},
    {4, {0, 20}, {0, 20}, {'W', -20}, {0, 20}},
    {5, {0, 20}, {0, 20}, {0, 20}, {'H', -20}},
    {6, {'W', -20}, {0, 0}, {'W', -20}, {'H', 10}},
    {7, {0, 0}, {'H', -20}, {'W', 10}, {'H', -20}},
}};
constexpr std::array<Segment, 8> kHoverToggledBorder{{
    {0, {'W', -30}, {0, 15}, {'W', -30}, {'H', -20}},
    {1, {0, 15}, {'H', -30}, {'W', -20}, {'H', -30}},
    {2, {0, 0}, {0, 0}, {'W', -20}, {0, 0}},
    {3, {0, 0}, {0, 0}, {0, 0}, {'H', -20}},
    {4, {'W', -20}, {0, 0}, {'W', -20}, {'H', 10}},
    {5, {0, 0}, {'H', -20}, {'W', 10}, {'H', -20}},
    {6, {0, 20}, {0, 20}, {'W', -20}, {0, 20}},
    {7, {0, 20}, {0, 20}, {0, 20}, {'H', -20}},
}};

// How far the sunken look moves the caption and the picture, and where the
// disabled look puts the caption's highlight, in twips.
constexpr int kSunkenCaptionShift = 15;
constexpr int kSunkenPictureShift = 10;
constexpr int kEmbossShift = 8;
constexpr int kPictureAboveTop = 15;
constexpr int kPictureLeftLift = 15;

// Example: {'W', -20} on a button 40 pixels wide takes 40 pixels in twips less 20 twips, and
// twipsToPixels turns that back into the pixel column.
int resolve(Coordinate c, int widthTwips, int heightTwips) {
    const int base = c.ref == 'W' ? widthTwips : c.ref == 'H' ? heightTwips : 0;
    return twipsToPixels(base + c.twips);
}

// Pairs of indices share a colour: 0 and 1 take Light, 2 and 3 Dark, 4 and 5 Midlight, and 6 and 7
// Shadow.
QColor segmentColour(const QPalette& palette, int index) {
    switch (index / 2) {
        case 0: return palette.color(QPalette::Light);     // button highlight
        case 1: return palette.color(QPalette::Dark);      // button shadow
        case 2: return palette.color(QPalette::Midlight);  // 3-D light
        default: return palette.color(QPalette::Shadow);   // 3-D dark shadow
    }
}

template <std::size_t N>
void drawBorder(QPainter& painter, const QPalette& palette, const std::array<Segment, N>& border,
                int width, int height) {
    // Sizes go to twips so the tables' twip offsets add to them before one conversion back to
    // pixels.
    const int w = width * static_cast<int>(kTwipsPerPixel);
    const int h = height * static_cast<int>(kTwipsPerPixel);
    for (const Segment& s : border) {
        const int x1 = resolve(s.x1, w, h), y1 = resolve(s.y1, w, h);
        const int x2 = resolve(s.x2, w, h), y2 = resolve(s.y2, w, h);
        const QColor colour = segmentColour(palette, s.index);
        // Equal y values make a horizontal run one pixel high; anything else is drawn as a
        // vertical run one pixel wide. The length is the absolute difference, so either end order
        // works and the far end is left out.
        if (y1 == y2)
            painter.fillRect(QRect(std::min(x1, x2), y1, std::abs(x2 - x1), 1), colour);
        else
            painter.fillRect(QRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1)), colour);
    }
}

// The picture drawn on the surface, then every point set to the grey of its
// green component.
QImage greyed(const QPixmap& picture, const QColor& surface) {
    // Format_RGB32 has no alpha, so the surface fill shows through transparent parts of the
    // picture before greying.
    QImage image(picture.deviceIndependentSize().toSize(), QImage::Format_RGB32);
    image.fill(surface);
    {
        QPainter painter(&image);
        painter.drawPixmap(QRect(QPoint(0, 0), image.size()), picture);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Example: a point (200, 100, 50) becomes (100, 100, 100).
            const int g = qGreen(line[x]);
            line[x] = qRgb(g, g, g);
        }
    }
    return image;
}

// Shift is bit 1, Control bit 2 and Alt bit 4; Shift with Alt gives 5.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

// Left is bit 1, right bit 2 and middle bit 4; a left and right press together gives 3.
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
    // Tracking delivers moves with no button held; mouseMoveEvent needs them to show the hover
    // look and start the leave timer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    auto tick = [this] { leaveTick(); };
    if (services_)
        leaveTimer_ = services_->createTimer(false, tick);
    else
        leaveTimer_ = makeQtTimer(false, tick);
    // The access key of the first caption is grabbed right away.
    updateShortcut();
}

FlatButton::~FlatButton() {
    if (shortcutId_ != 0) releaseShortcut(shortcutId_);
}

void FlatButton::setCaption(const QString& caption) {
    // The shortcut follows the new access key, updateGeometry is needed because sizeHint depends
    // on the caption, and restingLook repaints.
    caption_ = caption;
    updateShortcut();
    updateGeometry();
    restingLook();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QColor FlatButton::colour() const {
    // An invalid colour_ means unset, so the button keeps following its palette until setColour is
    // called with a valid colour.
    return colour_.isValid() ? colour_ : palette().color(QPalette::Button);
}

void FlatButton::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

// Pictures are bitmaps here; there is no vector picture kind to refuse.
void FlatButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    restingLook();
}

void FlatButton::setPictureLayout(Layout layout) {
    layout_ = layout;
    restingLook();
}

void FlatButton::setMode(Mode mode) {
    // Taken before the change so tellToggleChange announces only a real change; turning a button
    // that is already Down into a toggle announces it as down.
    const bool wasDown = isToggledDown();
    mode_ = mode;
    restingLook();
    tellToggleChange(wasDown);
}

void FlatButton::setModeValue(Position position) {
    const bool wasDown = isToggledDown();
    position_ = position;
    restingLook();
    tellToggleChange(wasDown);
}

void FlatButton::click() {
    // The shortcut and the accessible press both end here, so a disabled button ignores them too.
    if (!isEnabled()) return;
    flipToggle();
    emit clicked();
}

// A screen reader hears a toggle button go down or up.
void FlatButton::tellToggleChange(bool wasDown) {
    if (wasDown == isToggledDown()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QSize FlatButton::sizeHint() const {
    // Caption size with the access key's "&" hidden, plus 12 by 8 pixels of margin; the picture is
    // not counted.
    QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption_);
    return text + QSize(12, 8);
}

FlatButton::Placement FlatButton::placement() const {
    // An empty caption counts as 0 by 0, so a picture is centred on its own.
    const QSize text = caption_.isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, caption_);
    const double w = width(), h = height(), a = text.width(), b = text.height();
    // Example: a 60 by 30 button with a 20 by 12 caption gets the caption at (20, 9).
    Placement place{QPoint(std::lround((w - a) / 2), std::lround((h - b) / 2)), QPoint(), false};
    if (picture_.isNull() || layout_ == Layout::CaptionOnly) return place;
    const QSizeF size = picture_.deviceIndependentSize();
    const double pw = size.width(), ph = size.height();
    place.pictureShown = true;
    place.picture = QPoint(std::lround((w - pw) / 2), std::lround((h - ph) / 2));
    // Example: with h 40, a picture 16 high and a caption 12 high, the caption's y is (40 - 16 -
    // 12) / 2 + 16 = 22, and its x stays centred.
    if (layout_ == Layout::PictureAbove) {
        place.picture.setY(twipsToPixels(kPictureAboveTop));
        place.caption.setY(std::lround((h - ph - b) / 2 + ph));
    } else {
        // Picture and caption are centred as one row: w 60, picture width 16 and caption width 20
        // give px 12, so the picture is at x 12 and the caption at x 28; the caption's bottom
        // lines up with the picture's, lifted by kPictureLeftLift.
        const double px = (w - (pw + a)) / 2;
        place.picture.setX(std::lround(px));
        place.caption.setX(std::lround(px + pw));
        place.caption.setY(place.picture.y() + std::lround(ph - b) - twipsToPixels(kPictureLeftLift));
    }
    return place;
}

QPoint FlatButton::captionPlace() const { return placement().caption; }
QPoint FlatButton::picturePlace() const { return placement().picture; }

void FlatButton::setLook(Look look) {
    look_ = look;
    if (look != Look::Hover && look != Look::HoverToggled) surfaceLook_ = look;
    update();
}

void FlatButton::restingLook() {
    // Disabled wins over everything else; a toggle that is down rests sunken.
    if (!isEnabled())
        setLook(Look::Disabled);
    else
        setLook(isToggledDown() ? Look::Sunken : Look::Rest);
}

// A press shows the opposite of rest: a toggle that is down shows the Rest border, any other
// button sinks.
void FlatButton::pressedLook() { setLook(isToggledDown() ? Look::Rest : Look::Sunken); }

void FlatButton::flipToggle() {
    // Flips on either mode and goes through setModeValue, so the look and the screen reader
    // follow.
    setModeValue(position_ == Position::Down ? Position::Up : Position::Down);
}

void FlatButton::updateShortcut() {
    if (shortcutId_ != 0) releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    // "&Add" yields Alt+A; a caption without an access key yields an empty sequence and no
    // shortcut is grabbed.
    QKeySequence key = QKeySequence::mnemonic(caption_);
    if (!key.isEmpty()) shortcutId_ = grabShortcut(key);
}

bool FlatButton::inside(const QPointF& position) const {
    // Half open in pixels: x equal to width() is already outside.
    return position.x() >= 0 && position.y() >= 0 && position.x() < width() && position.y() < height();
}

void FlatButton::leaveTick() {
    // While the cursor is still inside, the timer keeps ticking; it stops only on the tick that
    // finds it outside.
    if (inside(mapFromGlobal(QCursor::pos()))) return;
    leaveTimer_->stop();
    if (isEnabled()) restingLook();
    emit mouseLeft();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const Placement place = placement();
    const QColor surface = colour();
    // Order matters: surface first, then picture and caption, and the border last so it lies over
    // them.
    painter.fillRect(rect(), surface);

    // These come from surfaceLook_, so hovering over a sunken button keeps the sunken shift.
    const bool sunken = surfaceLook_ == Look::Sunken;
    const bool disabled = surfaceLook_ == Look::Disabled;
    if (place.pictureShown) {
        const int shift = sunken ? twipsToPixels(kSunkenPictureShift) : 0;
        const QPoint at = place.picture + QPoint(shift, shift);
        if (disabled)
            painter.drawImage(at, greyed(picture_, surface));
        else
            painter.drawPixmap(QRect(at, picture_.deviceIndependentSize().toSize()), picture_);
    }

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip;
    auto caption = [&](QPoint at, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRect(at, size()), flags, caption_);
    };
    if (disabled) {
        // The light copy goes down and to the right first, and the disabled text is drawn over it
        // at the plain place.
        const int emboss = twipsToPixels(kEmbossShift);
        caption(place.caption + QPoint(emboss, emboss), pal.color(QPalette::Light));
        caption(place.caption, pal.color(QPalette::Disabled, QPalette::ButtonText));
    } else {
        const int shift = sunken ? twipsToPixels(kSunkenCaptionShift) : 0;
        caption(place.caption + QPoint(shift, shift), pal.color(QPalette::ButtonText));
    }

    // The border follows look_, not surfaceLook_; Disabled draws no border.
    switch (look_) {
        case Look::Rest: drawBorder(painter, pal, kRestBorder, width(), height()); break;
        case Look::Sunken: drawBorder(painter, pal, kSunkenBorder, width(), height()); break;
        case Look::Hover: drawBorder(painter, pal, kHoverBorder, width(), height()); break;
        case Look::HoverToggled: drawBorder(painter, pal, kHoverToggledBorder, width(), height()); break;
        case Look::Disabled: break;
    }
}

void FlatButton::emitMouse(void (FlatButton::*signal)(int, int, float, float), int button,
                           QMouseEvent* event) {
    // Event position in pixels times kTwipsPerPixel gives the twips that the signals carry.
    const QPointF p = event->position() * kTwipsPerPixel;
    emit(this->*signal)(button, shiftState(event->modifiers()), static_cast<float>(p.x()),
                        static_cast<float>(p.y()));
}

void FlatButton::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled()) return;
    // Any new press clears the mark, so only the release right after a double click is skipped.
    releaseEndsDoubleClick_ = false;
    if (event->button() == Qt::LeftButton) pressedLook();
    emitMouse(&FlatButton::mousePressed, buttonState(event->button()), event);
}

void FlatButton::mouseMoveEvent(QMouseEvent* event) {
    if (!isEnabled() || !inside(event->position())) return;
    // Started by the first move inside; later moves leave the running timer alone.
    if (!leaveTimer_->isActive()) leaveTimer_->start(kLeaveTestMs);
    if (event->buttons() & Qt::LeftButton)
        pressedLook();
    else
        setLook(isToggledDown() ? Look::HoverToggled : Look::Hover);
    emitMouse(&FlatButton::mouseMoved, buttonState(event->buttons()), event);
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!isEnabled()) return;
    const bool left = event->button() == Qt::LeftButton;
    // Reads and clears the mark in one step, so it affects exactly one release.
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    // Set before the signal, so its handlers already see the resting look.
    if (left) restingLook();
    // A handler of mouseReleased may delete the button; once self is null, no member is touched.
    QPointer<FlatButton> self(this);
    emitMouse(&FlatButton::mouseReleased, buttonState(event->button()), event);
    // A click needs the left button, a release that does not end a double click, a button still
    // enabled after the handlers, and the cursor inside; releasing outside cancels.
    if (!self || !left || endsDoubleClick || !isEnabled() || !inside(event->position())) return;
    flipToggle();
    emit clicked();
}

void FlatButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts as a plain press.
    if (!isEnabled() || event->button() != Qt::LeftButton) return;
    // Qt sends this in place of the second press; the mark keeps the following release from
    // clicking a second time.
    releaseEndsDoubleClick_ = true;
    pressedLook();
    emit mousePressed(0, 0, 0.0f, 0.0f);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnabled()) return;
    QPointer<FlatButton> self(this);
    emit keyDown(event->key(), shiftState(event->modifiers()));
    // Only the first UTF-16 unit of the text is sent, and only if the keyDown handlers left the
    // button alive.
    if (self && !event->text().isEmpty()) emit keyPressed(event->text().at(0).unicode());
}

void FlatButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnabled()) return;
    emit keyUp(event->key(), shiftState(event->modifiers()));
}

void FlatButton::changeEvent(QEvent* event) {
    // EnabledChange switches to or from the Disabled look; after a FontChange, placement measures
    // with the new font.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) restingLook();
    QWidget::changeEvent(event);
}

bool FlatButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        // Only this button's own access key clicks it; every other shortcut goes on to QWidget.
        if (shortcut->shortcutId() == shortcutId_) {
            click();
            return true;
        }
    }
    return QWidget::event(event);
}

}  // namespace lz
