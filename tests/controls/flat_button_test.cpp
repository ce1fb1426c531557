/*
 * Drives FlatButton through fake services and synthetic mouse and key events, then grabs its
 * pixels to check the border colours, caption and picture placement of each look. The fixture
 * gives every palette role its own colour and turns antialiasing off, so a pixel's colour names
 * the role that drew it and boxOf can find a caption or picture by colour alone. Mouse events go
 * straight to the button instead of through the window system, and the leave timer is a FakeTimer
 * fired by hand. Some tests call SetUp again to start over with a fresh button.
 */
#include "controls/flat_button.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "fake_services.h"
#include "qt_application_test.h"

namespace lz {
namespace {

using Layout = FlatButton::Layout;
using Mode = FlatButton::Mode;
using Position = FlatButton::Position;

// Colours no two roles share, so every pixel tells which role drew it.
const QColor kSurface(192, 192, 192);
const QColor kHighlight(255, 255, 255);  // button highlight
const QColor kShadow(128, 128, 128);     // button shadow
const QColor kLight(223, 223, 223);      // 3-D light
const QColor kDarkShadow(0, 0, 0);       // 3-D dark shadow
// Pure blue and dark red are used by no border role, so boxOf on either finds caption pixels only.
const QColor kText(0, 0, 255);
const QColor kGreyText(100, 0, 0);

// Each test gets a fresh 60×24 button at (100,100). The pixel positions checked below assume
// exactly this size.
class FlatButtonTest : public QtApplicationTest {
protected:

    void SetUp() override {
        // The button has no parent and takes the fake services, whose timer list leaveTimer reads.
        button = std::make_unique<FlatButton>(QString(), nullptr, &services);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, kSurface);
        palette.setColor(QPalette::Light, kHighlight);
        palette.setColor(QPalette::Dark, kShadow);
        palette.setColor(QPalette::Midlight, kLight);
        palette.setColor(QPalette::Shadow, kDarkShadow);
        palette.setColor(QPalette::ButtonText, kText);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, kGreyText);
        button->setPalette(palette);
        QFont font = button->font();
        // Antialiased edges would be blends of text and surface that an exact colour match would
        // miss.
        font.setStyleStrategy(QFont::NoAntialias);
        font.setPixelSize(12);
        button->setFont(font);
        button->resize(60, 24);
        button->move(100, 100);
    }

    // Converting to RGB32 gives opaque pixels that compare equal to the QColor constants.
    QImage image() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QColor at(const QImage& picture, int x, int y) { return QColor(picture.pixel(x, y)); }

    // The box of the points drawn in colour; empty when there is none.
    static QRect boxOf(const QImage& picture, const QColor& colour) {
        // A default QRect is null, so a colour never drawn yields an empty box; each match widens
        // the box by one pixel.
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (QColor(picture.pixel(x, y)) == colour) box |= QRect(x, y, 1, 1);
        return box;
    }

    void moveMouse(QPoint to, Qt::MouseButtons held = Qt::NoButton) {
        // Move events carry which buttons are held, so a drag is a move with LeftButton held.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), button->mapToGlobal(QPointF(to)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(button.get(), &move);
    }
    void mouse(QEvent::Type type, Qt::MouseButton which, QPoint to = QPoint(10, 10)) {
        // After a release no button is held, as Qt reports it; a press or double-click holds the
        // one button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(which);
        QMouseEvent event(type, QPointF(to), button->mapToGlobal(QPointF(to)), which, held, Qt::NoModifier);
        QApplication::sendEvent(button.get(), &event);
    }
    void click(Qt::MouseButton which = Qt::LeftButton, QPoint to = QPoint(10, 10)) {
        mouse(QEvent::MouseButtonPress, which, to);
        mouse(QEvent::MouseButtonRelease, which, to);
    }
    // This is the newest timer the fake services made, taken to be the button's leave timer.
    FakeTimer& leaveTimer() { return *services.timers.back(); }

    FakeServices services;
    std::unique_ptr<FlatButton> button;
};

// One look, and the pixels with the role colour each must show in it.
struct LookCase {
    const char* name;
    FlatButton::Look look;
    std::vector<std::pair<QPoint, QColor>> points;  // negative coordinates count from the right/bottom
};

// Each look is reached from a fresh button and sampled at corners, edge midpoints and inside. Rest
// has highlight on the top and left edges and shadow on the right and bottom, and sunken swaps
// these. Hover adds an inner light and shadow ring inside a dark outer shadow, and disabled shows
// only surface.
TEST_F(FlatButtonTest, EveryLookDrawsItsBorderSegmentsInTheirRoles) {
    const int w = 60, h = 24;
    const std::vector<LookCase> cases = {
        {"rest", FlatButton::Look::Rest,
         {{{0, 0}, kHighlight}, {{w - 2, 0}, kHighlight}, {{0, h - 2}, kHighlight}, {{w - 1, 0}, kShadow},
          {{w - 1, h / 2}, kShadow}, {{0, h - 1}, kShadow}, {{w / 2, h - 1}, kShadow}, {{1, 1}, kSurface},
          {{w - 2, h - 2}, kSurface}}},
        {"sunken", FlatButton::Look::Sunken,
         {{{0, 0}, kShadow}, {{w / 2, 0}, kShadow}, {{0, h / 2}, kShadow}, {{w - 1, 0}, kHighlight},
          {{w - 1, h / 2}, kHighlight}, {{0, h - 1}, kHighlight}, {{w - 1, h - 1}, kHighlight},
          {{1, 1}, kSurface}}},
        {"hover", FlatButton::Look::Hover,
         {{{0, 0}, kHighlight}, {{w / 2, 0}, kHighlight}, {{0, h / 2}, kHighlight}, {{1, 1}, kLight},
          {{w / 2, 1}, kLight}, {{1, h / 2}, kLight}, {{w - 2, h / 2}, kShadow}, {{w / 2, h - 2}, kShadow},
          {{w - 1, h / 2}, kDarkShadow}, {{w / 2, h - 1}, kDarkShadow}, {{w - 1, 0}, kDarkShadow},
          {{2, 2}, kSurface}}},
        {"hover toggled", FlatButton::Look::HoverToggled,
         {{{0, 0}, kShadow}, {{w / 2, 0}, kShadow}, {{0, h / 2}, kShadow}, {{w / 2, 1}, kDarkShadow},
          {{1, h / 2}, kDarkShadow}, {{w - 2, h / 2}, kHighlight}, {{w / 2, h - 2}, kHighlight},
          {{w - 1, h / 2}, kLight}, {{w / 2, h - 1}, kLight}, {{w - 1, h - 1}, kLight}, {{2, 2}, kSurface}}},
        {"disabled", FlatButton::Look::Disabled,
         {{{0, 0}, kSurface}, {{w - 1, h - 1}, kSurface}, {{w - 1, 0}, kSurface}, {{1, 1}, kSurface}}},
    };
    for (const LookCase& c : cases) {
        // SetUp replaces the button, so every case starts at rest with a new fake timer.
        SetUp();
        switch (c.look) {
            case FlatButton::Look::Sunken: button->setMode(Mode::Toggle), button->setModeValue(Position::Down); break;
            case FlatButton::Look::Hover: moveMouse({5, 5}); break;
            case FlatButton::Look::HoverToggled: button->setMode(Mode::Toggle), button->setModeValue(Position::Down), moveMouse({5, 5}); break;
            case FlatButton::Look::Disabled: button->setEnabled(false); break;
            case FlatButton::Look::Rest: break;
        }
        // If the setup missed the intended look, its pixels would mislead, so the case stops here.
        ASSERT_EQ(button->look(), c.look) << c.name;
        const QImage picture = image();
        for (const auto& [point, colour] : c.points)
            EXPECT_EQ(at(picture, point.x(), point.y()), colour)
                << c.name << " at " << point.x() << "," << point.y();
    }
}

TEST_F(FlatButtonTest, SunkenCaptionMovesOnePixelAndDisabledCaptionIsEmbossed) {
    button->setCaption(QStringLiteral("Ab"));
    const QRect rest = boxOf(image(), kText);
    ASSERT_FALSE(rest.isEmpty());
    // The caption is centred within 2 pixels across the 60-pixel width and within 3 down the
    // 24-pixel height.
    EXPECT_NEAR(rest.center().x(), 30, 2);
    EXPECT_NEAR(rest.center().y(), 12, 3);

    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(button->look(), FlatButton::Look::Sunken);
    // Pressing sinks the button, and the caption's box shifts exactly one pixel right and down.
    EXPECT_EQ(boxOf(image(), kText), rest.translated(1, 1));

    SetUp();
    button->setCaption(QStringLiteral("Ab"));
    button->setEnabled(false);
    const QImage disabled = image();
    // When disabled, no pixel is the enabled text colour. The grey copy sits where the enabled
    // caption was.
    EXPECT_TRUE(boxOf(disabled, kText).isEmpty());
    const QRect grey = boxOf(disabled, kGreyText);
    EXPECT_EQ(grey, rest);
    // The highlight copy lies one pixel right and down, under the grey one.
    EXPECT_EQ(boxOf(disabled, kHighlight).bottomRight(), rest.bottomRight() + QPoint(1, 1));
}

TEST_F(FlatButtonTest, PictureIsPlacedByLayoutKindAndGreyedWhenDisabled) {
    QPixmap picture(10, 8);
    const QColor paint(200, 90, 40);
    picture.fill(paint);
    button->setCaption(QStringLiteral("Ab"));
    button->setPicture(picture);
    // The caption width is needed to predict where the picture-left layout centres the picture and
    // caption together.
    const int captionWidth = button->fontMetrics().horizontalAdvance(QStringLiteral("Ab"));

    button->setPictureLayout(Layout::CaptionOnly);
    EXPECT_TRUE(boxOf(image(), paint).isEmpty());

    button->setPictureLayout(Layout::PictureAbove);
    // With the picture above, the 10×8 picture is centred across the width, (60−10)/2 = 25, one
    // pixel from the top, and the caption goes below it.
    EXPECT_EQ(boxOf(image(), paint), QRect(25, 1, 10, 8));
    EXPECT_GT(button->captionPlace().y(), 8);

    button->setPictureLayout(Layout::PictureLeft);
    const QRect left = boxOf(image(), paint);
    // Picture and caption are centred as one run. With a caption 20 wide, the left edge is
    // (60−30)/2 = 15, and the top is (24−8)/2 = 8.
    EXPECT_EQ(left.topLeft(), QPoint(std::lround((60 - (10 + captionWidth)) / 2.0), 8));
    EXPECT_EQ(button->captionPlace().x(), left.x() + 10);

    button->setMode(Mode::Toggle), button->setModeValue(Position::Down);
    // A toggle that is down shifts the picture one pixel, like the caption.
    EXPECT_EQ(boxOf(image(), paint), left.translated(1, 1));

    button->setModeValue(Position::Up);
    button->setEnabled(false);
    const QImage disabled = image();
    EXPECT_TRUE(boxOf(disabled, paint).isEmpty());
    // When disabled, the picture's whole box is drawn in one fixed grey instead of its own colour.
    EXPECT_EQ(boxOf(disabled, QColor(90, 90, 90)), left);
}

TEST_F(FlatButtonTest, LeftClicksToggleAndClickOtherButtonsDoNothing) {
    QSignalSpy clicks(button.get(), &FlatButton::clicked);
    button->setMode(Mode::Toggle);
    // A left click on a toggle flips it from Up to Down and leaves it sunken.
    click();
    EXPECT_EQ(button->modeValue(), Position::Down);
    EXPECT_EQ(button->look(), FlatButton::Look::Sunken);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(button->look(), FlatButton::Look::Rest);  // pressing a button that is down raises it
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(button->modeValue(), Position::Up);
    EXPECT_EQ(button->look(), FlatButton::Look::Rest);
    // Both left clicks count: the one that lowered the button and the one that raised it.
    EXPECT_EQ(clicks.count(), 2);

    click(Qt::RightButton);
    click(Qt::MiddleButton);
    EXPECT_EQ(button->modeValue(), Position::Up);
    EXPECT_EQ(button->look(), FlatButton::Look::Rest);
    // Right and middle clicks change neither the value, the look nor the count.
    EXPECT_EQ(clicks.count(), 2);

    // A plain button flips its value too but keeps the raised resting look.
    button->setMode(Mode::Push);
    click();
    EXPECT_EQ(button->modeValue(), Position::Down);
    EXPECT_EQ(button->look(), FlatButton::Look::Rest);

    // Released outside: no click, no flip.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(70, 10));
    EXPECT_EQ(button->modeValue(), Position::Down);
    // The count of 3 is the earlier push click. The release at x 70 lies past the 60-pixel width.
    EXPECT_EQ(clicks.count(), 3);
}

// Press, release, double-click and release make one click and one flip, though the double-click
// still emits mousePressed with all four values zero.
TEST_F(FlatButtonTest, DoubleClickGivesOneClickAndOneFlip) {
    QSignalSpy clicks(button.get(), &FlatButton::clicked);
    QSignalSpy presses(button.get(), &FlatButton::mousePressed);
    button->setMode(Mode::Toggle);
    click();
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(presses.count(), 2);
    EXPECT_EQ(presses.last(), (QVariantList{0, 0, 0.0f, 0.0f}));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->modeValue(), Position::Down);
    // After the double-click sequence, an ordinary click counts again.
    click();
    EXPECT_EQ(clicks.count(), 2);
}

// Positions come out at 15 per pixel: (4,6) gives 60 and 90, and (2,3) gives 30 and 45. A move's
// first value is 0, and a left release's is 1.
TEST_F(FlatButtonTest, MouseSignalsCarryTwipsAndButtons) {
    QSignalSpy moves(button.get(), &FlatButton::mouseMoved);
    QSignalSpy releases(button.get(), &FlatButton::mouseReleased);
    moveMouse({4, 6});
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.first(), (QVariantList{0, 0, 60.0f, 90.0f}));
    moveMouse({70, 6});  // outside: nothing
    EXPECT_EQ(moves.count(), 1);
    click(Qt::LeftButton, {2, 3});
    ASSERT_EQ(releases.count(), 1);
    EXPECT_EQ(releases.first(), (QVariantList{1, 0, 30.0f, 45.0f}));
}

// The leave timer, with interval 10, checks the real cursor each time it fires. The test therefore
// moves the system cursor with QCursor::setPos instead of sending leave events.
TEST_F(FlatButtonTest, LeaveTimerRestoresTheRestingLookOnceThePointerIsOutside) {
    QSignalSpy left(button.get(), &FlatButton::mouseLeft);
    // Showing the button makes mapToGlobal and the cursor position refer to the same screen place.
    button->show();
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    moveMouse({5, 5});
    EXPECT_EQ(button->look(), FlatButton::Look::Hover);
    ASSERT_TRUE(leaveTimer().isActive());
    EXPECT_EQ(leaveTimer().interval, 10);
    leaveTimer().fire();  // still inside
    EXPECT_EQ(left.count(), 0);
    EXPECT_EQ(button->look(), FlatButton::Look::Hover);

    // Held and dragged out: the moves outside raise nothing, the tick resets.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    moveMouse({5, 5}, Qt::LeftButton);
    EXPECT_EQ(button->look(), FlatButton::Look::Sunken);
    moveMouse({80, 5}, Qt::LeftButton);
    EXPECT_EQ(button->look(), FlatButton::Look::Sunken);
    QCursor::setPos(button->mapToGlobal(QPoint(80, 5)));
    // Only the firing, with the cursor outside, emits mouseLeft, stops the timer and restores
    // rest, even though the left button was pressed.
    leaveTimer().fire();
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(leaveTimer().isActive());
    EXPECT_EQ(button->look(), FlatButton::Look::Rest);

    // Disabled in the meantime: the leave is still told, the look stays disabled.
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    moveMouse({5, 5});
    button->setEnabled(false);
    QCursor::setPos(button->mapToGlobal(QPoint(80, 5)));
    leaveTimer().fire();
    EXPECT_EQ(left.count(), 2);
    EXPECT_EQ(button->look(), FlatButton::Look::Disabled);
}

// While disabled, clicks and moves emit nothing and the toggle stays Up. Enabling it again brings
// back the rest look.
TEST_F(FlatButtonTest, DisabledButtonRaisesNothingAndKeepsItsValue) {
    QSignalSpy clicks(button.get(), &FlatButton::clicked);
    QSignalSpy presses(button.get(), &FlatButton::mousePressed);
    button->setMode(Mode::Toggle);
    button->setEnabled(false);
    click();
    moveMouse({5, 5});
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(presses.count(), 0);
    EXPECT_EQ(button->modeValue(), Position::Up);
    EXPECT_EQ(button->look(), FlatButton::Look::Disabled);
    button->setEnabled(true);
    EXPECT_EQ(button->look(), FlatButton::Look::Rest);
}

// The & in the caption makes S the access key. Alt+S on the active window clicks and flips the
// toggle, and does nothing once the button is disabled.
TEST_F(FlatButtonTest, AccessKeyFlipsAndClicks) {
    QWidget window;
    // The window owns the button and deletes it.
    auto* keyed = new FlatButton(QStringLiteral("保存(&S)"), &window, &services);
    keyed->setMode(Mode::Toggle);
    QSignalSpy clicks(keyed, &FlatButton::clicked);
    window.show();
    window.activateWindow();
    // Shortcuts reach only the active window, so the test waits for activation before pressing
    // keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(keyed->modeValue(), Position::Down);
    EXPECT_TRUE(keyed->isToggledDown());
    keyed->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace lz
