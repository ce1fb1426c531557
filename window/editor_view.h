#pragma once
// The editor area: paints the editor model's picture, passes keys and typed
// text to the model, and blinks the caret mark.
#include <QWidget>

#include <memory>
#include <optional>

#include "model/editor.h"
#include "model/editor_mouse.h"
#include "window/editor_ports_qt.h"

class QPainter;
class QScrollBar;
class QWheelEvent;

namespace lz {

class CalculatorState;
class CaretMarkWidget;
class ResultMarksWatch;
class EditorTextEvents;
class Services;
class TextAccess;
class Timer;

class EditorView : public QWidget, private EditorHost {
    Q_OBJECT
public:
    explicit EditorView(QWidget* parent = nullptr);
    ~EditorView() override;

    // Connects the area to the live state, the services and the window's
    // scroll bars. Until then it paints only its background.
    void attach(CalculatorState& state, Services& services, const QString& soundFolder,
                QScrollBar& verticalBar, QScrollBar& horizontalBar);
    // The state goes away before the area: from here on it only paints its
    // background, whatever events its teardown still brings.
    void detach();
    // The editor model; null before attach and after detach.
    Editor* editor() { return editor_.get(); }
    // The one-pixel caret mark, and whether the blink shows it now.
    QWidget* caretMark() const;
    bool caretMarkLit() const;
    // The text by offsets for assistive technology; null before attach.
    TextAccess* textAccess() { return textAccess_.get(); }
    const EditorSurface& surface() const { return surface_; }
    // Works out the result before Enter and the out-of-date results; null before attach.
    ResultMarksWatch* marksWatch() { return marksWatch_.get(); }
    // A wheel turn anywhere over the window scrolls the lines.
    void takeWheel(QWheelEvent* event);

    // An input method is composing text at the caret.
    bool composing() const;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // refreshHint: the hint line should describe the caret's place.
    void hintRequested();
    // The right button went down: the edit menu should pop up there.
    void editMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beep() override;
    void setBusy(bool busy) override;
    void askForArguments(const std::u16string& parameterRequest, std::u16string& argumentText,
                         const std::u16string& suggestion) override;
    void repaint() override;
    void focusEditor() override;
    void showCaretMark() override;
    void refreshHint() override;

    void placeCaretMark();
    void paintText(QPainter& painter, const DrawOp& op, qreal ascent);
    void typeText(const QString& text);
    void finishComposition();
    // Tells the input method that these answers may have changed.
    void updateInputMethod(Qt::InputMethodQueries queries);

    WidgetSurface surface_;
    const StateRecord* record_ = nullptr;
    CaretMarkWidget* caretMark_ = nullptr;
    Services* services_ = nullptr;
    std::unique_ptr<Timer> blink_;
    std::optional<QtScrollBar> verticalBar_, horizontalBar_;
    std::optional<FolderSoundPlayer> sound_;
    std::unique_ptr<Editor> editor_;
    std::unique_ptr<EditorMouse> mouse_;
    std::unique_ptr<TextAccess> textAccess_;
    std::unique_ptr<EditorTextEvents> textEvents_;
    std::unique_ptr<ResultMarksWatch> marksWatch_;
    WheelSteps wheelSteps_;
    bool dragging_ = false;  // the left button went down on the editor and is held
    bool focusBeforeBusy_ = false;
};

}  // namespace lz
