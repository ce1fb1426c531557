/*
 * Builds the input panel window. The keypad, function and unit-list pages are made here; the
 * settings and formula pages come from SettingsPages. Toggle page buttons switch among the pages.
 * A click on a key or function button types through typeText into the calculator's editor and then
 * gives the keyboard back. For hover help, the event filter makes the resting control hold the
 * mouse and fills the help label, and PanelHelp supplies the outer height that applyOuterHeight
 * sets. refitToFrame lays the window out again once the window manager's frame is known. A close
 * first asks SettingsPages to save.
 */
#include "panel/input_panel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "controls/display_platform.h"
#include "controls/flat_button.h"
#include "controls/qt_text.h"
#include "controls/twips.h"
#include "model/panel_pages.h"
#include "model/panel_texts.h"
#include "panel/panel_accessibility.h"
#include "panel/settings_pages.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/screen_fit.h"

namespace lz {
namespace {

// The panel's places and sizes are in twips.
constexpr int kPageTopTwips = 300;
constexpr int kPageWidthTwips = 3075;
constexpr int kPageHeightTwips = 2565;
// The function page is 30 twips taller than the other pages.
constexpr int kFunctionPageHeightTwips = 2595;
constexpr int kKeySizeTwips = 435;
constexpr int kFunctionWidthTwips = 495;
constexpr int kFunctionHeightTwips = 255;
constexpr int kUnitListLeftTwips = 60;
constexpr int kUnitListTopTwips = 240;
constexpr int kUnitListWidthTwips = 2955;
constexpr int kUnitListHeightTwips = 2220;

// Each page is a sunken box just below the page buttons, hidden until showPage picks it.
QFrame* pageFrame(QWidget* parent, int heightTwips) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(twipsRect(0, kPageTopTwips, kPageWidthTwips, heightTwips));
    frame->hide();
    return frame;
}

}  // namespace

// The order matters. Every page and control must exist before makeInputPanelAccessible reads them
// by index, and load comes last because it needs the unit list and the settings pages.
InputPanel::InputPanel(CalculatorWindow& calculator, Services& services)
    : QWidget(&calculator, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      calculator_(calculator),
      services_(services) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("输入"));
    // An accepted close deletes the widget later; until then closed_ marks it as closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Opening the panel leaves the keyboard with the editor.
    setAttribute(Qt::WA_ShowWithoutActivating);

    helpLabel_ = new QLabel(this);
    helpLabel_->setObjectName(QStringLiteral("Label1"));
    helpLabel_->setWordWrap(true);
    helpLabel_->setTextFormat(Qt::PlainText);
    helpLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpLabel_->setGeometry(twipsRect(0, kPanelHelpTopTwips, kPanelHelpWidthTwips, 0));

    pages_[keypadPage] = pageFrame(this, kPageHeightTwips);
    pages_[functionPage] = pageFrame(this, kFunctionPageHeightTwips);
    pages_[unitPage] = pageFrame(this, kPageHeightTwips);
    buildKeypad();
    buildFunctions();
    buildUnitList();
    hostSettingsPages();
    buildPageButtons();
    makeInputPanelAccessible(*this);
    load();
}

// A grab must not be left on a child that is being destroyed.
InputPanel::~InputPanel() { releaseCapture(); }

FlatButton* InputPanel::pageButton(int page) const {
    // at() throws for a page number outside the array.
    return pageButtons_.at(static_cast<std::size_t>(page));
}

void InputPanel::buildPageButtons() {
    for (const auto& entry : panel_texts::pageButtons) {
        const int page = entry.page;
        auto* button = new FlatButton(toQString(entry.caption), this, &services_);
        button->setObjectName(QStringLiteral("平钮1_%1").arg(page));
        button->setMode(FlatButton::Mode::Toggle);
        button->setGeometry(twipsRect(entry.x, entry.y, entry.width, entry.height));
        connect(button, &FlatButton::clicked, this, [this, page] { showPage(page); });
        connect(button, &FlatButton::mouseMoved, this, [this, page] {
            showHelp(toQString(panel_texts::pageHelpTexts[static_cast<std::size_t>(page)]),
                     QString::fromStdU16String(pageHelpKey(page)));
        });
        // When the pointer leaves a page button, its help is hidden.
        connect(button, &FlatButton::mouseLeft, this, [this] { layOutForHelp(QString()); });
        pageButtons_[static_cast<std::size_t>(page)] = button;
    }
}

void InputPanel::buildKeypad() {
    QFont font(QStringLiteral("宋体"), 12);
    font.setBold(true);
    for (std::size_t index = 0; index < panel_texts::keypadKeys.size(); ++index) {
        const auto& key = panel_texts::keypadKeys[index];
        auto* button = new QPushButton(toQString(key.caption), pages_[keypadPage]);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        button->setFont(font);
        // Keys never take the focus, so a click leaves the keyboard focus in the editor.
        button->setFocusPolicy(Qt::NoFocus);
        // Tracking delivers MouseMove events with no button held, and hoverMoved relies on them.
        button->setMouseTracking(true);
        button->setGeometry(twipsRect(key.x, key.y, kKeySizeTwips, kKeySizeTwips));
        button->installEventFilter(this);
        hoverHelp_.insert(button, {toQString(key.help),
                                   QString::fromStdU16String(keypadHelpKey(static_cast<int>(index)))});
        // A key sends its single character key.sent, not its caption.
        const QString sent(QChar(key.sent));
        connect(button, &QPushButton::clicked, this, [this, sent] {
            typeText(sent);
            giveKeyboardBack();
        });
        keys_[index] = button;
    }
}

void InputPanel::buildFunctions() {
    for (std::size_t index = 0; index < panel_texts::functionButtons.size(); ++index) {
        const auto& function = panel_texts::functionButtons[index];
        const QString caption = toQString(function.caption);
        auto* button = new QPushButton(caption, pages_[functionPage]);
        button->setObjectName(QStringLiteral("Command2_%1").arg(index));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMouseTracking(true);
        button->setStyleSheet(QStringLiteral("padding: 0px;"));
        button->setGeometry(twipsRect(function.x, function.y, kFunctionWidthTwips, kFunctionHeightTwips));
        button->installEventFilter(this);
        hoverHelp_.insert(button, {toQString(function.help),
                                   QString::fromStdU16String(functionHelpKey(static_cast<int>(index)))});
        // A function button types its whole caption, one character at a time.
        connect(button, &QPushButton::clicked, this, [this, caption] {
            typeText(caption);
            giveKeyboardBack();
        });
        functions_[index] = button;
    }
}

void InputPanel::buildUnitList() {
    units_ = new QListWidget(pages_[unitPage]);
    units_->setObjectName(QStringLiteral("List1"));
    units_->setGeometry(
        twipsRect(kUnitListLeftTwips, kUnitListTopTwips, kUnitListWidthTwips, kUnitListHeightTwips));
    connect(units_, &QListWidget::clicked, this, &InputPanel::giveKeyboardBack);
    // Scroll bar releases are filtered so that scrolling the list also gives the keyboard back.
    units_->verticalScrollBar()->installEventFilter(this);
}

void InputPanel::hostSettingsPages() {
    // The settings pages are owned here. Their two widgets take the same box as the pages built
    // here and start hidden.
    settings_ = std::make_unique<SettingsPages>(calculator_, services_, this);
    pages_[settingsPage] = settings_->settingsPage();
    pages_[formulaPage] = settings_->formulaPage();
    for (QWidget* page : {pages_[settingsPage], pages_[formulaPage]}) {
        page->setGeometry(twipsRect(0, kPageTopTwips, kPageWidthTwips, kPageHeightTwips));
        page->hide();
    }
    connect(settings_.get(), &SettingsPages::helpRequested, this, &InputPanel::showHelp);
    connect(settings_.get(), &SettingsPages::typeRequested, this, &InputPanel::typeText);
}

void InputPanel::load() {
    services_.keepOnTop(this, true);  // not shown yet: nothing is re-created on screen
    // This height is worked out before the window manager has framed the window; refitToFrame
    // redoes it once the panel is shown.
    applyOuterHeight(panelHeightWithoutHelp(frameTwips()));
    units_->clear();
    for (const auto line : panel_texts::unitLines) units_->addItem(toQString(line));
    settings_->load();
}

void InputPanel::selectPage(int page) {
    // showPage itself does no range check, so outside calls are checked here.
    if (page < 0 || page >= static_cast<int>(pages_.size())) return;
    showPage(page);
}

void InputPanel::showPage(int page) {
    // A hover grab must not outlive the page it was made on.
    releaseCapture();
    page_ = page;
    for (std::size_t n = 0; n < pages_.size(); ++n) {
        pages_[n]->setVisible(static_cast<int>(n) == page);
    }
    pages_[static_cast<std::size_t>(page)]->raise();
    // Every page button is set up and raised above the page boxes; afterwards only the chosen
    // page's button is set down.
    for (FlatButton* button : pageButtons_) {
        button->setModeValue(FlatButton::Position::Up);
        button->raise();
    }
    pageButtons_[static_cast<std::size_t>(page)]->setModeValue(FlatButton::Position::Down);
    giveKeyboardBack();
}

void InputPanel::giveKeyboardBack() {
    calculator_.activateWindow();
    calculator_.editor()->setFocus();
}

void InputPanel::showHelp(const QString& helpText, const QString& key) {
    // An empty key hides the help, whatever the text.
    if (key.isEmpty()) return layOutForHelp(QString());
    QString shown = helpText;
    // Windows line breaks would show as two line breaks in the label.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    helpLabel_->setText(shown);
    layOutForHelp(key);
}

void InputPanel::layOutForHelp(const QString& key) {
    // The label's height is measured at the fixed help width; hiding the help uses 0.
    const int labelHeight = key.isEmpty() ? 0 : helpLabel_->heightForWidth(twipsToPixels(kPanelHelpWidthTwips));
    const auto height = help_.layOutForHelp(key.toStdU16String(), pixelsToTwips(labelHeight), frameTwips());
    // When PanelHelp returns no height, the label and the window stay as they are.
    if (!height) return;
    if (key.isEmpty()) {
        helpLabel_->clear();
    } else {
        helpLabel_->setGeometry(0, twipsToPixels(kPanelHelpTopTwips), twipsToPixels(kPanelHelpWidthTwips),
                            labelHeight);
    }
    applyOuterHeight(*height);
}

void InputPanel::typeText(const QString& characters) {
    // keyPress may run events that lead back here, so a second call is dropped until the first has
    // finished.
    if (typing_) return;
    Editor* editor = calculator_.editor()->editor();
    if (!editor) return;
    // The mouse must be free for a dialog the Enter key may open.
    releaseCapture();
    typing_ = true;
    for (const QChar c : characters) editor->keyPress(c.unicode());  // refused while a line is evaluated
    typing_ = false;
}

void InputPanel::discardChanges() { settings_->closeStep(false); }

// Events are only watched and are always passed on to the base class.
bool InputPanel::eventFilter(QObject* watched, QEvent* event) {
    // The unit list scrolled with its bar: the list only shows.
    if (watched == units_->verticalScrollBar() && event->type() == QEvent::MouseButtonRelease) giveKeyboardBack();
    auto* control = qobject_cast<QWidget*>(watched);
    if (control && hoverHelp_.contains(watched)) {
        switch (event->type()) {
            case QEvent::MouseMove: {
                const auto* move = static_cast<QMouseEvent*>(event);
                hoverMoved(control, move->position().toPoint(), move->buttons());
                break;
            }
            case QEvent::MouseButtonPress:
                // The button takes the mouse itself until it is released.
                releaseCapture();
                break;
            case QEvent::Leave:
                // Without a capture (after a click) the leave report hides the help.
                if (captured_ != control && hintKey() == hoverHelp_.value(watched).key) layOutForHelp(QString());
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InputPanel::hoverMoved(QWidget* control, const QPoint& position, Qt::MouseButtons buttons) {
    // Moves with a button held come from a press or a drag, not from resting the mouse, and are
    // ignored.
    if (buttons != Qt::NoButton) return;
    // While the control holds the mouse, moves outside it still arrive, so leaving is detected by
    // this test.
    if (control->rect().contains(position)) {
        // Keeps the moves coming to this control until the pointer leaves it;
        // where the platform lets no control hold the mouse (Wayland), the
        // leave report hides the help instead.
        if (captured_ != control && mouseCanBeHeld()) {
            releaseCapture();
            control->grabMouse();
            captured_ = control;
        }
        const HoverHelp help = hoverHelp_.value(control);
        showHelp(help.text, help.key);
    } else {
        // The pointer has left the control, so its grab is dropped and the help is hidden.
        if (captured_ == control) releaseCapture();
        layOutForHelp(QString());
    }
}

void InputPanel::releaseCapture() {
    if (!captured_) return;
    // releaseMouse is called only if this control still holds the mouse; another widget may have
    // grabbed it since.
    if (QWidget::mouseGrabber() == captured_) captured_->releaseMouse();
    captured_ = nullptr;
}

// The window manager's top and bottom frame together, converted from pixels to twips.
int InputPanel::frameTwips() const { return pixelsToTwips(frameGeometry().height() - geometry().height()); }

// heightTwips is the outer height, frame included. With 3000 twips (200 pixels) and a 30-pixel
// frame, the fixed inner height is 170. Neither side goes below 1 pixel.
void InputPanel::applyOuterHeight(int heightTwips) {
    // refitToFrame compares this value with the frame it finds later.
    layoutFrameTwips_ = frameTwips();
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int frameHeight = frameGeometry().height() - geometry().height();
    // The settings page may have grown to show its key sounds whole.
    const int pageGrowth = std::max(pages_[settingsPage]->width() - twipsToPixels(kPageWidthTwips), 0);
    setFixedSize(std::max(twipsToPixels(kPanelWidthTwips) + pageGrowth - frameWidth, 1),
                 std::max(twipsToPixels(heightTwips) - frameHeight, 1));
    // A help text opened near the screen's bottom would reach past it: the
    // panel moves up as it grows.
    if (isVisible()) {
        const QPoint corner = frameCornerOnScreen(*this, pos());
        if (corner != pos()) move(corner);
    }
}

// The window manager frames the window only once it is shown; the heights
// depend on that frame.
void InputPanel::refitToFrame() {
    const int frame = frameTwips();
    // If the frame is unchanged, the layout already allows for it.
    if (frame == layoutFrameTwips_) return;
    // An empty hint key means no help is shown. Otherwise the label's current height is used again
    // with the new frame.
    const int height = hintKey().isEmpty() ? panelHeightWithoutHelp(frame)
                                           : panelHeightWithHelp(pixelsToTwips(helpLabel_->height()), frame);
    applyOuterHeight(height);
}

void InputPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refitToFrame();
}

void InputPanel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    refitToFrame();
}

void InputPanel::hideEvent(QHideEvent* event) {
    releaseCapture();
    QWidget::hideEvent(event);
}

// The window manager activates the panel at a press on it, and so does Qt,
// whose request may reach the window manager after the click has given the
// keyboard back; on the pages without text boxes the activation is handed
// on each time.
void InputPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation is handed back only on the pages that pageGivesKeyboardBack names, so the
    // settings text boxes can still be typed into.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pageGivesKeyboardBack(page_))
        giveKeyboardBack();
}

void InputPanel::closeEvent(QCloseEvent* event) {
    releaseCapture();
    // After a failed save the panel stays open with its changes.
    if (!closed_ && !settings_->closeStep(true)) {
        event->ignore();
        return;
    }
    closed_ = true;
    event->accept();
}

}  // namespace lz
