#include "window/calculator_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "controls/display_platform.h"
#include "controls/qt_font.h"
#include "controls/emergency_copy.h"
#include "controls/state_autosave.h"
#include "controls/state_storage.h"
#include "model/hint_line.h"
#include "model/menu_table.h"
#include "model/result_marks.h"
#include "model/state_defaults.h"
#include "model/state_file_messages.h"
#include "window/about_window.h"
#include "window/accessibility.h"
#include "window/calculator_menus.h"
#include "window/editor_view.h"
#include "window/power_progress_qt.h"
#include "window/result_marks_watch.h"
#include "window/program_info.h"
#include "window/screen_fit.h"
#include "window/update_check.h"

namespace lz {
namespace {

constexpr int kStatusHeight = 18;   // pixels
constexpr int kStartDelayMs = 10;
constexpr int kUpdateCheckCode = 40;
// How often the record is looked at for changes to save as you go.
constexpr int kAutosaveIntervalMs = 2000;

QString messageTitle() { return programName(); }

}  // namespace

CalculatorWindow::CalculatorWindow(Services& services, ProgramPaths paths, QWidget* parent,
                                   const std::function<bool()>& mayLoad)
    : QMainWindow(parent), services_(services), paths_(std::move(paths)) {
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QStringLiteral("计算器"));
    buildControls();
    describeCalculatorWindow(*this);
    if (mayLoad && !mayLoad()) {
        closed_ = true;
        return;
    }
    loadStep();
    menus_ = new CalculatorMenus(*this);
    // While 关闭时保存 is on, the lines are saved as they are typed; a line
    // being evaluated is saved once it is written.
    autosave_ = new StateAutosave(
        paths_.stateFile(),
        [this]() -> std::optional<StateRecord> {
            if (closed_ || !state_.acceptsInput() || state_.record.saveOnClose == 0) return std::nullopt;
            StateRecord record = state_.record;
            storeWindowState(record);
            return record;
        },
        kAutosaveIntervalMs, this);
}

// The editor area works on state_ and progress_, which go before it; the
// focus it loses on the way out may still bring it input method events.
CalculatorWindow::~CalculatorWindow() { editor_->detach(); }

void CalculatorWindow::buildControls() {
    area_ = new QWidget(this);
    setCentralWidget(area_);
    area_->installEventFilter(this);

    editor_ = new EditorView(area_);
    connect(editor_, &EditorView::hintRequested, this, [this] { refreshHint(); });

    verticalBar_ = new QScrollBar(Qt::Vertical, area_);
    verticalBar_->setObjectName(QStringLiteral("VScroll1"));
    verticalBar_->setRange(1, 998);
    verticalBar_->setValue(1);
    verticalBar_->setSingleStep(1);
    verticalBar_->setPageStep(1);

    horizontalBar_ = new QScrollBar(Qt::Horizontal, area_);
    horizontalBar_->setObjectName(QStringLiteral("HScroll1"));
    horizontalBar_->setRange(0, 10);
    horizontalBar_->setSingleStep(10);
    horizontalBar_->setPageStep(1);

    statusBar_ = new QWidget(area_);
    statusBar_->setObjectName(QStringLiteral("Picture2"));
    statusBar_->setBackgroundRole(QPalette::Button);
    statusBar_->setAutoFillBackground(true);

    hint_ = new QLineEdit(statusBar_);
    hint_->setObjectName(QStringLiteral("Text2"));
    hint_->setReadOnly(true);
    hint_->setFrame(false);
    hint_->setFocusPolicy(Qt::NoFocus);
    hint_->setBackgroundRole(QPalette::Button);
    QPalette palette = hint_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    hint_->setPalette(palette);

    grip_ = new QSizeGrip(statusBar_);
    grip_->setObjectName(QStringLiteral("Image1"));

    // Least size 3000 x 1700 twips.
    setMinimumSize(kMinWindowWidthPixels, kMinWindowHeightPixels);
}

void CalculatorWindow::loadStep() {
    setWindowTitle(QStringLiteral("岚舟_计算器   ") + programVersion() + QStringLiteral(" 版  ") +
                   authorCredit());
    services_.keepOnTop(this, true);

    const QSize screenSize = screen() ? screen()->size() : QSize(800, 600);
    const auto screenWidth = static_cast<float>(pixelsToTwips(screenSize.width()));
    const auto screenHeight = static_cast<float>(pixelsToTwips(screenSize.height()));
    StateRecord& record = state_.record;
    carryOverEarlierStateFile(paths_);
    const StateLoadResult loaded = loadStateFile(
        paths_.stateFile(), defaultStateRecord(screenWidth, screenHeight), record);
    const std::u16string path = paths_.stateFile().toStdU16String();
    std::u16string loadWarning;
    if (loaded.status == StateLoadStatus::Created && !loaded.created.saved) {
        loadWarning = stateFileNotCreatedMessage(path, loaded.created.error.toStdU16String());
    } else if (loaded.status == StateLoadStatus::Damaged) {
        loadWarning = stateFileDamagedMessage(path, damagedFileNote(loaded).toStdU16String());
    }
    clampView(record);
    applyRecordFont();
    state_.rebuildTokenLists();
    editor_->attach(state_, services_, paths_.soundFolder, *verticalBar_, *horizontalBar_);
    progress_ = std::make_unique<DialogProgress>(services_, *this);
    editor_->editor()->setProgress(*progress_);
    editor_->editor()->updateVerticalScrollRange();
    connect(editor_->marksWatch(), &ResultMarksWatch::marksChanged, this, [this] { refreshHint(); });

    {
        const QSignalBlocker blockVertical(verticalBar_);
        const QSignalBlocker blockHorizontal(horizontalBar_);
        if (verticalBar_->maximum() < record.topLine) verticalBar_->setMaximum(record.topLine);
        verticalBar_->setValue(record.topLine);
        if (horizontalBar_->maximum() < record.scrollColumn) horizontalBar_->setMaximum(record.scrollColumn);
        horizontalBar_->setValue(record.scrollColumn);
    }

    // The record's place, moved onto a screen where it lies off.
    new ScreenFit(*this, record, screenWidth, screenHeight);
    // Only now has the window its place, and the box opens centred on it.
    if (!loadWarning.empty()) report(true, loadWarning, MessageIcon::Warning);

    tellOfEmergencyCopies();

    // An undo right after start must bring back this state, not an empty one.
    state_.snapshotForUndo();

    startTimer_ = services_.createTimer(true, [this] { startTick(); });
    startTimer_->start(kStartDelayMs);
}

void CalculatorWindow::startTick() {
    activateWindow();  // where no window manager gives the new window the focus
    editor_->setFocus();
    editor_->editor()->redraw();
    if (checkForUpdate(kUpdateCheckCode, this, true)) {
        closed_ = true;
        QCoreApplication::exit(0);
    }
}

void CalculatorWindow::applyRecordFont() {
    const std::optional<FontChoice> chosen = recordFont(state_.record);
    if (!chosen) return;  // keep the editor's own font
    QFont font(QString::fromStdU16String(chosen->family));
    applyFontChoice(*chosen, font);
    editor_->setFont(font);
}

void CalculatorWindow::storeWindowState(StateRecord& record) const {
    storeRecordFont(fontChoiceOf(editor_->font()), record);
    // A minimized or maximized window keeps the place it will come back to.
    const bool normal = !isMinimized() && !isMaximized();
    const QRect place = normal ? geometry() : normalGeometry();
    const QPoint frameOffset = geometry().topLeft() - pos();
    storeWindowPlace({place.x(), place.y(), place.width(), place.height()}, frameOffset.x(), frameOffset.y(),
                     windowPlacesKnown(), record);
}

bool CalculatorWindow::saveWindowState(bool interactive) {
    storeWindowState(state_.record);
    return saveState(interactive);
}

StateSaveResult CalculatorWindow::writeStateFile() {
    // A save as you go still running would otherwise land after this one.
    if (autosave_) autosave_->wait();
    return saveStateFile(paths_.stateFile(), state_.record);
}

bool CalculatorWindow::saveState(bool interactive) {
    const StateSaveResult saved = writeStateFile();
    const std::u16string path = paths_.stateFile().toStdU16String();
    if (!saved.saved) {
        if (interactive) {
            report(true, stateFileNotSavedMessage(path, saved.error.toStdU16String()), MessageIcon::Critical);
        } else {
            keepEmergencyCopy(saved.error);
        }
        return false;
    }
    if (saved.textCut) report(interactive, stateFileTextCutMessage(path), MessageIcon::Warning);
    return true;
}

void CalculatorWindow::keepEmergencyCopy(const QString& reason) {
    const EmergencyCopy copy =
        writeEmergencyCopy(emergencyCopyFolder(), paths_.stateFile(), state_.record, QDateTime::currentDateTime());
    report(false,
           emergencyCopyNote(paths_.stateFile().toStdU16String(), reason.toStdU16String(), copy.path.toStdU16String(),
                             copy.error.toStdU16String()),
           MessageIcon::Critical);
}

void CalculatorWindow::tellOfEmergencyCopies() {
    for (const QString& copy : takeEmergencyCopyNotices(emergencyCopyFolder(), paths_.stateFile())) {
        report(true, emergencyCopyNotice(paths_.stateFile().toStdU16String(), copy.toStdU16String()),
               MessageIcon::Information);
    }
}

// The user decides while the window stays: the lines typed since the last
// save are nowhere else.
bool CalculatorWindow::saveStateAtClose() {
    const std::u16string path = paths_.stateFile().toStdU16String();
    for (;;) {
        const StateSaveResult saved = writeStateFile();
        if (saved.saved) {
            if (saved.textCut) report(true, stateFileTextCutMessage(path), MessageIcon::Warning);
            return true;
        }
        const MessageAnswer answer =
            services_.message(this, QString::fromStdU16String(unsavedAtCloseQuestion(path, saved.error.toStdU16String())),
                              messageTitle(), MessageButtons::UnsavedWork, MessageIcon::Critical);
        switch (answer) {
            case MessageAnswer::Retry: break;
            case MessageAnswer::SaveAsText: menus_->run(MenuCommand::saveAsText); break;
            case MessageAnswer::Discard: return true;
            default: return false;
        }
    }
}

bool CalculatorWindow::runCloseStep(bool interactive) {
    if (closed_) return true;
    // A close request while a line is evaluated would save it half-written.
    if (!state_.acceptsInput()) return false;
    closed_ = true;  // no save as you go from here on
    if (beforeCloseStep_) beforeCloseStep_(interactive);
    storeWindowState(state_.record);
    if (!interactive) {
        saveState(false);
        return true;
    }
    if (saveStateAtClose()) return true;
    closed_ = false;  // the window stays, and saves as you go again
    return false;
}

void CalculatorWindow::closeWithoutSaving() {
    closed_ = true;
    hide();
}

void CalculatorWindow::showInputPanel(int page) {
    if (inputPanelOpener_) inputPanelOpener_(page);
}

void CalculatorWindow::refreshHint() {
    std::u16string text = hintText(state_);
    if (Editor* editor = editor_->editor()) {
        const std::u16string marks = resultMarksHint(editor->resultMarks(), state_.record);
        if (!marks.empty()) text += u"  " + marks;
    }
    hint_->setText(QString::fromStdU16String(text));
    hint_->setCursorPosition(0);  // a long list of names shows from its start
    updateHintToolTip();
}

// A hint longer than the line shows whole as the line's tool tip.
void CalculatorWindow::updateHintToolTip() {
    const QString text = hint_->text();
    // The line edit keeps a margin of a few pixels on each side of its text.
    constexpr int kTextMargins = 6;
    const bool cut = hint_->fontMetrics().horizontalAdvance(text) > hint_->contentsRect().width() - kTextMargins;
    hint_->setToolTip(cut ? text : QString());
}

void CalculatorWindow::showAbout() {
    if (!about_) about_ = new AboutWindow(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    if (runCloseStep(true)) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) layoutControls();
    return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::layoutControls() {
    if (isMinimized()) return;
    const int width = area_->width();
    const int height = area_->height();
    // The editor starts 2 pixels left of the area; the bars lie over its right
    // and bottom edges, the status line under it. The editor ends with the
    // bars, so that none of it shows below or beside them.
    const int editorWidth = width;
    const int editorHeight = std::max(0, height - kStatusHeight);
    editor_->setGeometry(-2, 0, std::max(0, editorWidth - 1), std::max(0, editorHeight - 4));
    verticalBar_->setGeometry(editorWidth - 20, 2, 17, std::max(0, editorHeight - 23));
    horizontalBar_->setGeometry(2, editorHeight - 21, std::max(0, editorWidth - 23), 17);
    statusBar_->setGeometry(0, height - kStatusHeight, width, kStatusHeight);
    hint_->setGeometry(0, 0, std::max(0, width - 25), kStatusHeight);
    updateHintToolTip();
    grip_->setGeometry(width - 20, 0, 20, kStatusHeight);
    editor_->update();
}

void CalculatorWindow::report(bool interactive, const std::u16string& message, MessageIcon icon) {
    const QString text = QString::fromStdU16String(message);
    if (interactive) {
        services_.message(this, text, messageTitle(), MessageButtons::Ok, icon);
    } else {
        std::fprintf(stderr, "lzcalc: %s\n", text.toLocal8Bit().constData());
    }
}

}  // namespace lz
