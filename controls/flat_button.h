#pragma once
// 平钮: the calculator's own flat push button. At rest a thin raised border,
// under the mouse a full raised edge, pressed a sunken border with the caption
// moved one pixel; optionally a toggle button that stays down. Disabled it
// shows an embossed grey caption and no border.
//
// Lengths in the mouse signals are twips (a pixel is 15 twips), as the
// containers expect them. Only the left button presses, toggles and clicks;
// the second press of a double click is a plain press and gives no second
// click. No step of the button runs pending events: it only repaints, so a
// queued click can never run inside the one before it.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace lz {

class Services;
class Timer;

class FlatButton : public QWidget {
    Q_OBJECT
public:
    // services gives the leave timer and the event pump; without it the
    // button uses plain Qt timers and pumps nothing.
    explicit FlatButton(const QString& caption = QString(), QWidget* parent = nullptr,
                        Services* services = nullptr);
    ~FlatButton() override;

    // caption: "&" marks the access key ("&&" is a plain "&").
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // colour: the surface colour; the palette's button colour until set.
    QColor colour() const;
    void setColour(const QColor& colour);
    // picture: a picture shown with the caption (null for none).
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // pictureLayout: where the picture goes beside the caption.
    enum class Layout { CaptionOnly, PictureAbove, PictureLeft };
    Layout pictureLayout() const { return layout_; }
    void setPictureLayout(Layout layout);
    // mode: a push button or a toggle button that stays down.
    enum class Mode { Push, Toggle };
    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    // modeValue: whether the button is up or down; only a toggle button shows it,
    // but a click flips it on either kind.
    enum class Position { Up, Down };
    Position modeValue() const { return position_; }
    void setModeValue(Position position);
    bool isToggledDown() const { return mode_ == Mode::Toggle && position_ == Position::Down; }
    // Clicks as the access key does: flips modeValue and raises clicked; nothing
    // while disabled. A screen reader's press action ends here.
    void click();

    // Which look is drawn now; for tests and for the containers' hover help.
    enum class Look { Rest, Sunken, Hover, HoverToggled, Disabled };
    Look look() const { return look_; }

    QSize sizeHint() const override;

    // Where the caption's and the picture's top-left corners lie in the
    // resting look, in pixels (the picture's is meaningless without one).
    QPoint captionPlace() const;
    QPoint picturePlace() const;

signals:
    void clicked();                                                 // 单击
    void mouseLeft();                                               // 鼠标离开
    void keyDown(int keyCode, int shift);                           // 键按下
    void keyPressed(int character);                                 // KeyPress
    void keyUp(int keyCode, int shift);                             // 键松开
    void mousePressed(int button, int shift, float x, float y);    // 鼠标按下
    void mouseMoved(int button, int shift, float x, float y);      // 鼠标移动
    void mouseReleased(int button, int shift, float x, float y);   // 鼠标松开

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Placement {
        QPoint caption;
        QPoint picture;
        bool pictureShown;
    };
    Placement placement() const;
    void setLook(Look look);
    void restingLook();
    void pressedLook();
    void leaveTick();
    void flipToggle();
    void tellToggleChange(bool wasDown);
    void updateShortcut();
    bool inside(const QPointF& position) const;
    void emitMouse(void (FlatButton::*signal)(int, int, float, float), int button, QMouseEvent* event);

    Services* services_;
    QString caption_;
    QColor colour_;
    QPixmap picture_;
    Layout layout_ = Layout::CaptionOnly;
    Mode mode_ = Mode::Push;
    Position position_ = Position::Up;
    Look look_ = Look::Rest;
    // The look whose surface, caption and picture are shown: a hover look
    // changes only the border and keeps what was drawn before it.
    Look surfaceLook_ = Look::Rest;
    // The release that ends a double click neither flips nor clicks.
    bool releaseEndsDoubleClick_ = false;
    int shortcutId_ = 0;
    std::unique_ptr<Timer> leaveTimer_;
};

}  // namespace lz
