/*
 * Hosts the editor model in a widget. attach builds the model and its helpers over a
 * CalculatorState, the scroll bars and the sound folder, and the model calls back through
 * EditorHost to repaint, beep, ask for arguments and show the caret. Painting replays the model's
 * draw operations, and keys become key-down codes and typed characters. Each repaint or hint
 * refresh also reports text changes to accessibility. detach drops the model, so later events find
 * a null editor.
 */
#include "window/editor_view.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <vector>

#include "controls/preview_setting.h"
#include "controls/services.h"
#include "dialogs/parameter_dialog.h"
#include "model/text_access.h"
#include "window/caret_mark_widget.h"
#include "window/editor_accessibility.h"
#include "window/result_marks_watch.h"

namespace lz {
namespace {

// Each timer tick toggles the mark, so it is lit for this long and then off for this long.
constexpr int kBlinkMs = 300;

QColor toQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// The key-down codes of the caret keys; 0 for keys the handler ignores.
int keyDownCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_End: return keyEnd;
        case Qt::Key_Home: return keyHome;
        case Qt::Key_Left: return keyLeftArrow;
        case Qt::Key_Up: return keyUpArrow;
        case Qt::Key_Right: return keyRightArrow;
        case Qt::Key_Down: return keyDownArrow;
        case Qt::Key_Delete: return keyDelete;
        case Qt::Key_Shift: return keyShift;
        default: return 0;
    }
}

}  // namespace

// surface_ measures with this widget's font, which the constructor sets below.
EditorView::EditorView(QWidget* parent) : QWidget(parent), surface_(*this) {
    setObjectName(QStringLiteral("Picture1"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Not WA_OpaquePaintEvent: Qt would then repaint the area alone and paint
    // over the scroll bars that lie on top of it.
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    setFont(font);

    // A child widget, so Qt deletes it with the view.
    caretMark_ = new CaretMarkWidget(this);
}

EditorView::~EditorView() = default;

// The ports and the editor must be built first, because the mouse handler, TextAccess and the
// marks watch take the editor by reference.
void EditorView::attach(CalculatorState& state, Services& services, const QString& soundFolder,
                        QScrollBar& verticalBar, QScrollBar& horizontalBar) {
    services_ = &services;
    record_ = &state.record;
    verticalBar_.emplace(verticalBar);
    horizontalBar_.emplace(horizontalBar);
    sound_.emplace(services, soundFolder);
    editor_ = std::make_unique<Editor>(
        state, EditorPorts{surface_, *verticalBar_, *horizontalBar_, *sound_, *this});
    EditorHost& host = *this;
    mouse_ = std::make_unique<EditorMouse>(state, *editor_, surface_, host, *verticalBar_);
    textAccess_ = std::make_unique<TextAccess>(state, *editor_, host);
    textEvents_ = std::make_unique<EditorTextEvents>(*this, state.record);
    marksWatch_ = std::make_unique<ResultMarksWatch>(state, *editor_);
    marksWatch_->setPreviewOn(livePreviewSetting());
    // The lambdas check editor_ because the bars can still emit after detach has dropped it.
    connect(&verticalBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (editor_) editor_->verticalScrolled(v);
    });
    connect(&horizontalBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (editor_) editor_->horizontalScrolled(v);
    });
    // The timer runs only while the view has focus: it starts here or on focus-in and stops on
    // focus-out.
    blink_ = services.createTimer(false, [this] { caretMark_->setLit(!caretMark_->isLit()); });
    if (hasFocus()) blink_->start(kBlinkMs);
    window()->installEventFilter(this);  // its moves, for the input method
}

// Resets in the reverse order of creation, so the helpers that hold references to the editor go
// before it; the blink timer and the port wrappers are kept.
void EditorView::detach() {
    marksWatch_.reset();
    textEvents_.reset();
    textAccess_.reset();
    mouse_.reset();
    editor_.reset();
    record_ = nullptr;
}

void EditorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!editor_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Text is drawn in the surface's kerning-off font so glyphs land where prefixWidths measured
    // them.
    painter.setFont(surface_.paintFont());
    const qreal ascent = painter.fontMetrics().ascent();
    for (const DrawOp& op : editor_->picture().ops) {
        if (op.kind == DrawOp::Kind::rectangle) {
            const QRect box(op.left, op.top, op.right - op.left, op.bottom - op.top);
            painter.fillRect(box, toQColor(op.fill));
            if (op.outline) {
                painter.setPen(toQColor(*op.outline));
                painter.setBrush(Qt::NoBrush);
                // Shrunk by one because a one-pixel drawRect outline reaches one pixel past the
                // right and bottom edges.
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
            continue;
        }
        if (op.background) painter.fillRect(op.left, op.top, op.width, op.height, toQColor(*op.background));
        painter.setPen(toQColor(op.colour));
        paintText(painter, op, ascent);
        if (op.strikeOut) {
            const QFontMetrics metrics = painter.fontMetrics();
            // Both lines are placed from the baseline, strike-out above it and underline below,
            // and each is at least one pixel thick.
            const int y = static_cast<int>(op.top + ascent) - metrics.strikeOutPos();
            painter.fillRect(op.left, y, op.width, std::max(metrics.lineWidth(), 1), toQColor(op.colour));
        }
        if (op.underline) {
            const QFontMetrics metrics = painter.fontMetrics();
            const int y = static_cast<int>(op.top + ascent) + metrics.underlinePos();
            painter.fillRect(op.left, y, op.width, std::max(metrics.lineWidth(), 1), toQColor(op.colour));
        }
    }
}

// Text between control characters is drawn as it is; each control character
// is a box in the run's colour, exactly as wide as the surface measures it.
void EditorView::paintText(QPainter& painter, const DrawOp& op, qreal ascent) {
    const std::u16string& text = op.text;
    const qreal baseline = op.top + ascent;
    if (std::none_of(text.begin(), text.end(), isControlCharacter)) {
        painter.drawText(QPointF(op.left, baseline), QString::fromStdU16String(text));
        return;
    }
    std::vector<int> widths;
    surface_.prefixWidths(text, widths);
    std::size_t from = 0;
    // k runs one past the end so the last plain run is flushed: "a\tb" with widths 0, 8, 16, 24
    // draws "a" at left, a box from left+9 five pixels wide, then "b" at left+16.
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && !isControlCharacter(text[k])) continue;
        if (k > from) {
            painter.drawText(QPointF(op.left + widths[from], baseline),
                             QString::fromUtf16(text.data() + from, static_cast<qsizetype>(k - from)));
        }
        if (k < text.size()) {
            const int left = op.left + widths[k];
            const int width = widths[k + 1] - widths[k];
            // The box starts at 35% of the ascent below the op's top and ends one pixel above the
            // baseline.
            const int top = static_cast<int>(op.top + ascent * 0.35);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(left + 1, top, std::max(width - 3, 0), static_cast<int>(baseline) - top - 1));
        }
        from = k + 1;
    }
}

void EditorView::keyPressEvent(QKeyEvent* event) {
    if (!editor_) return QWidget::keyPressEvent(event);
    if (composing()) return;  // the input method's keys, passed on: not the editor's
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Every key gets its key-down, with 0 for keys the model ignores; the Shift flag is set only
    // when Shift is the sole modifier apart from the keypad.
    editor_->keyDown(keyDownCode(event->key()), modifiers == Qt::ShiftModifier);
    // This switch runs before the modifier test, so Ctrl+Enter and Ctrl+Backspace still reach the
    // model; Delete is handled entirely by its key-down.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            editor_->keyPress(kEnterKey);
            return;
        case Qt::Key_Backspace:
            editor_->keyPress(kBackspaceKey);
            return;
        case Qt::Key_Delete:
            return;
        default:
            break;
    }
    // Ctrl with a key brings a control character or the plain letter, and
    // neither is what the user typed.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier)) return;
    typeText(event->text());
}

void EditorView::typeText(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() == 127) continue;  // the Delete key's character is its key-down
        editor_->keyPress(c.unicode());
    }
}

// The mark shows at once and the timer restarts, so the first blink-off comes a full period later;
// before attach there is no timer.
void EditorView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!blink_) return;
    caretMark_->setLit(true);
    blink_->start(kBlinkMs);
}

void EditorView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Qt has let the input method commit; a menu opened over the editor keeps the composition.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason) {
        finishComposition();
    }
    if (blink_) blink_->stop();
    caretMark_->setLit(false);
}

void EditorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (editor_) editor_->redraw();
}

// The cached advances are dropped before the redraw so that measuring uses the new font; the input
// method is told of the new font as well.
void EditorView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    surface_.fontChanged();
    if (editor_) editor_->redraw();
    updateInputMethod(Qt::ImFont);
}

// Returning false keeps Tab and Backtab from moving focus, so they reach keyPressEvent.
bool EditorView::focusNextPrevChild(bool) { return false; }

void EditorView::beep() { services_->beep(); }

// focusBeforeBusy_ is recorded only when turning busy and is read when busy ends.
void EditorView::setBusy(bool busy) {
    services_->setBusyPointer(busy);
    // Disabling the window takes the focus from the editor, also when the
    // window is not the active one; its keys would then go nowhere.
    if (busy) focusBeforeBusy_ = hasFocus() || window()->focusWidget() == this;
    window()->setEnabled(!busy);
    if (!busy && focusBeforeBusy_) setFocus();
}

// The dialog edits a copy, which is written back to argumentText whatever exec returns.
void EditorView::askForArguments(const std::u16string& parameterRequest, std::u16string& argumentText,
                                 const std::u16string& suggestion) {
    QString slot = QString::fromStdU16String(argumentText);
    ParameterDialog dialog(*services_, QString::fromStdU16String(parameterRequest), slot, window(),
                           QString::fromStdU16String(suggestion));
    dialog.exec();
    argumentText = slot.toStdU16String();
}

// Every step of the model ends here or in refreshHint: what it changed is told to
// assistive technology once the record holds the step's outcome.
void EditorView::repaint() {
    placeCaretMark();
    update();
    updateInputMethod(Qt::ImQueryInput);
    if (textEvents_) textEvents_->report();
    if (marksWatch_) marksWatch_->pictureChanged();
}

void EditorView::focusEditor() {
    // Activating the window first lets setFocus take effect when another window was active.
    window()->activateWindow();
    setFocus();
}

// Restarting the timer resets its phase, so after a caret move the mark stays lit for a full
// period.
void EditorView::showCaretMark() {
    caretMark_->setLit(true);
    if (blink_ && hasFocus()) blink_->start(kBlinkMs);
}

void EditorView::refreshHint() {
    if (textEvents_) textEvents_->report();
    emit hintRequested();
}

QWidget* EditorView::caretMark() const { return caretMark_; }

bool EditorView::caretMarkLit() const { return caretMark_->isLit(); }

void EditorView::placeCaretMark() {
    const CaretMark& caret = editor_->picture().caret;
    // At least one pixel high, so a flat caret still gets a visible widget.
    caretMark_->setGeometry(caret.x, caret.top, 1, std::max(caret.bottom - caret.top, 1));
}

}  // namespace lz
