#include "window/calculator_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "controls/state_storage.h"
#include "model/hint_line.h"
#include "model/state_defaults.h"
#include "window/about_window.h"
#include "window/calculator_menus.h"
#include "window/editor_view.h"
#include "window/power_progress_qt.h"
#include "window/program_info.h"
#include "window/update_check.h"

namespace lz {
namespace {

constexpr int kStatusHeight = 18;   // pixels
constexpr int kStartDelayMs = 10;
constexpr int kUpdateCheckCode = 40;
constexpr int kSmallestFontSize = 1;
constexpr int kLargestFontSize = 400;

QString messageTitle() { return programName(); }

// A place from the file may be anything; keep it where pixels can hold it.
int toPixels(float twips) {
    constexpr float limit = 1e6f;
    return static_cast<int>(std::lround(std::clamp(twips, -limit, limit) / kTwipsPerPixel));
}

float toTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

}  // namespace

CalculatorWindow::CalculatorWindow(Services& services, ProgramPaths paths, QWidget* parent)
    : QMainWindow(parent), services_(services), paths_(std::move(paths)) {
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QStringLiteral("计算器"));
    buildControls();
    loadStep();
    new CalculatorMenus(*this);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::buildControls() {
    area_ = new QWidget(this);
    setCentralWidget(area_);
    area_->installEventFilter(this);

    editor_ = new EditorView(area_);
    connect(editor_, &EditorView::hintRequested, this, [this] { 提示(); });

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
    setMinimumSize(static_cast<int>(std::ceil(kMinWindowWidth / kTwipsPerPixel)),
                   static_cast<int>(std::ceil(kMinWindowHeight / kTwipsPerPixel)));
}

void CalculatorWindow::loadStep() {
    setWindowTitle(QStringLiteral("岚舟_计算器   ") + programVersion() + QStringLiteral(" 版  ") +
                   authorCredit());
    services_.keepOnTop(this, true);

    const QSize screenSize = screen() ? screen()->size() : QSize(800, 600);
    const float screenWidth = toTwips(screenSize.width());
    const float screenHeight = toTwips(screenSize.height());
    StateRecord& record = state_.record;
    carryOverEarlierStateFile(paths_);
    const StateLoadResult loaded = loadStateFile(
        paths_.stateFile(), defaultStateRecord(screenWidth, screenHeight), record);
    if (loaded.status == StateLoadStatus::Created && !loaded.created.saved) {
        report(true,
               QStringLiteral("无法创建状态文件“%1”：%2").arg(paths_.stateFile(), loaded.created.error),
               MessageIcon::Warning);
    } else if (loaded.status == StateLoadStatus::Damaged) {
        const QString kept = damagedFileNote(loaded);
        report(true,
               QStringLiteral("状态文件“%1”已损坏，无法完整读出。%2计算器从默认设置和读出的内容开始。")
                   .arg(paths_.stateFile(), kept),
               MessageIcon::Warning);
    }
    clampWindowPlace(record, screenWidth, screenHeight);
    clampView(record);
    applyRecordFont();
    state_.rebuildTokenLists();
    editor_->attach(state_, services_, paths_.soundFolder, *verticalBar_, *horizontalBar_);
    progress_ = std::make_unique<DialogProgress>(services_, *this);
    editor_->editor()->setProgress(*progress_);
    editor_->editor()->计算最大垂直滚动条();

    {
        const QSignalBlocker blockVertical(verticalBar_);
        const QSignalBlocker blockHorizontal(horizontalBar_);
        if (verticalBar_->maximum() < record.topLine) verticalBar_->setMaximum(record.topLine);
        verticalBar_->setValue(record.topLine);
        if (horizontalBar_->maximum() < record.scrollColumn) horizontalBar_->setMaximum(record.scrollColumn);
        horizontalBar_->setValue(record.scrollColumn);
    }

    move(toPixels(record.windowLeft), toPixels(record.windowTop));
    resize(toPixels(record.windowWidth), toPixels(record.windowHeight));

    // An undo right after start must bring back this state, not an empty one.
    state_.snapshotForUndo();

    startTimer_ = services_.createTimer(true, [this] { startTick(); });
    startTimer_->start(kStartDelayMs);
}

void CalculatorWindow::startTick() {
    activateWindow();  // where no window manager gives the new window the focus
    editor_->setFocus();
    editor_->editor()->显示();
    if (checkForUpdate(kUpdateCheckCode, this, true)) {
        closed_ = true;
        QCoreApplication::exit(0);
    }
}

void CalculatorWindow::applyRecordFont() {
    const StateRecord& record = state_.record;
    if (record.fontName.empty() || record.fontSize < kSmallestFontSize ||
        record.fontSize > kLargestFontSize) {
        return;  // keep the editor's own font
    }
    QFont font(QString::fromStdU16String(record.fontName));
    font.setPointSize(record.fontSize);
    font.setBold(record.fontBold != 0);
    font.setItalic(record.fontItalic != 0);
    font.setStrikeOut(record.fontStrikethrough != 0);
    font.setUnderline(record.fontUnderline != 0);
    editor_->setFont(font);
}

bool CalculatorWindow::saveWindowState(bool interactive) {
    StateRecord& record = state_.record;
    const QFont font = editor_->font();
    record.fontBold = font.bold() ? -1 : 0;
    record.fontItalic = font.italic() ? -1 : 0;
    record.fontStrikethrough = font.strikeOut() ? -1 : 0;
    record.fontUnderline = font.underline() ? -1 : 0;
    record.fontName = font.family().toStdU16String();
    record.fontSize = static_cast<std::int16_t>(std::lround(font.pointSizeF()));
    // A minimized or maximized window keeps the place it will come back to.
    const bool normal = !isMinimized() && !isMaximized();
    const QRect place = normal ? geometry() : normalGeometry();
    const QPoint frameOffset = geometry().topLeft() - pos();
    const QPoint corner = place.topLeft() - frameOffset;
    record.windowHeight = toTwips(place.height());
    record.windowWidth = toTwips(place.width());
    record.windowLeft = toTwips(corner.x());
    record.windowTop = toTwips(corner.y());
    return saveState(interactive);
}

bool CalculatorWindow::saveState(bool interactive) {
    const StateSaveResult saved = saveStateFile(paths_.stateFile(), state_.record);
    if (!saved.saved) {
        report(interactive,
               QStringLiteral("无法保存状态文件“%1”：%2").arg(paths_.stateFile(), saved.error),
               MessageIcon::Critical);
        return false;
    }
    if (saved.textCut) {
        report(interactive,
               QStringLiteral("有的文字超过 65535 字节，保存到“%1”时已在最后一个完整的字处截断。")
                   .arg(paths_.stateFile()),
               MessageIcon::Warning);
    }
    return true;
}

void CalculatorWindow::runCloseStep(bool interactive) {
    if (closed_) return;
    closed_ = true;
    if (beforeCloseStep_) beforeCloseStep_(interactive);
    saveWindowState(interactive);
}

void CalculatorWindow::showInputPanel(int page) {
    if (inputPanelOpener_) inputPanelOpener_(page);
}

void CalculatorWindow::提示() {
    hint_->setText(QString::fromStdU16String(hintText(state_)));
    hint_->setCursorPosition(0);  // a long list of names shows from its start
}

void CalculatorWindow::showAbout() {
    if (!about_) about_ = new AboutWindow(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // A close request while a line is evaluated would save it half-written.
    if (editor_->editor() && editor_->editor()->evaluating()) {
        event->ignore();
        return;
    }
    runCloseStep(true);
    event->accept();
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
    grip_->setGeometry(width - 20, 0, 20, kStatusHeight);
    editor_->update();
}

void CalculatorWindow::report(bool interactive, const QString& text, MessageIcon icon) {
    if (interactive) {
        services_.message(this, text, messageTitle(), MessageButtons::Ok, icon);
    } else {
        std::fprintf(stderr, "lzcalc: %s\n", text.toLocal8Bit().constData());
    }
}

}  // namespace lz
