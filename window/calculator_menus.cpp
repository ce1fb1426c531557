/*
 * Builds the calculator window's menu bar from the menu table and sends every entry's trigger to
 * run, which dispatches to the edit commands, the text file dialogs, the sheet output, the input
 * panel and the window toggles. The constructor wraps the window's scroll bars and the services'
 * clipboard in the adapters that EditCommands takes, so the window's editor must already be
 * attached when it runs. Commands that end in break go on to finishEdit, which asks for a fresh
 * hint; the others return first. The object also takes wheel events over the central area outside
 * the editor and hands them to the editor.
 */
#include "window/calculator_menus.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include "controls/preview_setting.h"
#include "controls/qt_text.h"
#include "controls/text_file_storage.h"
#include "model/edit_commands.h"
#include "model/text_file.h"
#include "window/calculator_window.h"
#include "window/editor_ports_qt.h"
#include "window/editor_view.h"
#include "window/program_info.h"
#include "window/result_marks_watch.h"
#include "window/sheet_output.h"

namespace lz {
namespace {

// The save and open dialogs both use this filter.
QString fileFilter() { return QStringLiteral("文本文件 (*.TXT *.txt)"); }

// The desktop clipboard through the services.
class ServicesClipboard : public TextClipboard {
public:
    // Only a reference is kept, so the services must outlive this clipboard.
    explicit ServicesClipboard(Services& services) : services_(services) {}
    void clear() override { services_.clearClipboard(); }
    void setText(const std::u16string& text) override {
        services_.setClipboardText(QString::fromStdU16String(text));
    }
    bool hasText() override { return services_.clipboardHasText(); }
    std::u16string text() override { return services_.clipboardText().toStdU16String(); }

private:
    Services& services_;
};

}  // namespace

// commands_ takes references to vertical_, horizontal_ and clipboard_; members are built in
// declaration order, and these are declared before commands_.
CalculatorMenus::CalculatorMenus(CalculatorWindow& window)
    : QObject(&window), window_(window),
      vertical_(std::make_unique<QtScrollBar>(*window.verticalBar())),
      horizontal_(std::make_unique<QtScrollBar>(*window.horizontalBar())),
      clipboard_(std::make_unique<ServicesClipboard>(window.services())),
      commands_(std::make_unique<EditCommands>(window.state(), *window.editor()->editor(), *vertical_,
                                               *horizontal_, *clipboard_)),
      sheetOutput_(new SheetOutput(window)) {
    setObjectName(QStringLiteral("CalculatorMenus"));
    build();
    // The check mark comes from the marks watch's current state, not from the table's
    // checkedAtStart.
    action(MenuCommand::livePreview)->setChecked(window.editor()->marksWatch()->previewOn());
    connect(window.editor(), &EditorView::editMenuRequested, this,
            [this](const QPoint& place) { editMenu_->popup(place); });
    // The wheel over the bars and the status line scrolls the lines too.
    for (QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        if (widget != window.editor() && !window.editor()->isAncestorOf(widget)) {
            widget->installEventFilter(this);
        }
    }
    window.centralWidget()->installEventFilter(this);
}

CalculatorMenus::~CalculatorMenus() = default;

void CalculatorMenus::build() {
    QMenuBar* bar = window_.menuBar();
    QMenu* menu = nullptr;
    std::u16string_view menuCaption;
    // Rows of one menu must follow each other: a new menu opens whenever the caption changes. A
    // row without an entry becomes an action on the bar itself and resets menu, so a later row
    // with the same caption opens a fresh menu.
    for (const MenuRow& row : menuRows()) {
        if (row.entry.empty()) {
            QAction* entry = bar->addAction(toQString(row.menu));
            connect(entry, &QAction::triggered, this, [this, command = row.command] { run(command); });
            actions_.emplace_back(row.command, entry);
            menu = nullptr;
            continue;
        }
        if (menu == nullptr || row.menu != menuCaption) {
            menu = bar->addMenu(toQString(row.menu));
            menuCaption = row.menu;
        }
        // The menu of the edit commands is the one the right button pops up.
        if (row.command == MenuCommand::undo) editMenu_ = menu;
        if (row.entry == u"-") {
            menu->addSeparator();
            continue;
        }
        QAction* entry = menu->addAction(toQString(row.entry));
        // The shortcut is Latin-1 text that QKeySequence parses, such as "Ctrl+Z".
        if (!row.shortcut.empty()) {
            entry->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut.data(),
                                                                static_cast<qsizetype>(row.shortcut.size()))));
        }
        // Only these rows become checkable; the keepOnTop and livePreview cases in run read
        // isChecked on their entries.
        if (row.checkedAtStart) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
        connect(entry, &QAction::triggered, this, [this, command = row.command] { run(command); });
        actions_.emplace_back(row.command, entry);
    }
}

// A linear search returning the first entry bound to the command, or null when the table has no
// row for it.
QAction* CalculatorMenus::action(MenuCommand command) const {
    for (const auto& [c, entry] : actions_) {
        if (c == command) return entry;
    }
    return nullptr;
}

void CalculatorMenus::run(MenuCommand command) {
    switch (command) {
        case MenuCommand::none: return;
        case MenuCommand::saveAsText: saveAsText(); break;
        case MenuCommand::openTextFile: openTextFile(); break;
        case MenuCommand::undo: commands_->undo(); break;
        case MenuCommand::cut: commands_->cut(); break;
        case MenuCommand::copy: commands_->copy(); break;
        case MenuCommand::paste: commands_->paste(); break;
        case MenuCommand::deleteSelection: commands_->deleteSelection(); break;
        case MenuCommand::selectAll: commands_->selectAll(); break;
        case MenuCommand::clearAll: commands_->clearAll(); break;
        case MenuCommand::recalculate: window_.editor()->editor()->recalculate(); break;
        case MenuCommand::panelPage0:
        case MenuCommand::panelPage1:
        case MenuCommand::panelPage2:
        case MenuCommand::panelPage3: window_.showInputPanel(panelPageOf(command)); return;
        // Qt has already toggled the check mark when triggered fires, so isChecked is the new
        // setting.
        case MenuCommand::keepOnTop: keepOnTop(action(command)->isChecked()); return;
        case MenuCommand::livePreview: livePreview(action(command)->isChecked()); return;
        case MenuCommand::about: window_.showAbout(); return;
        case MenuCommand::print: sheetOutput_->print(); return;
        case MenuCommand::printPreview: sheetOutput_->printPreview(); return;
        case MenuCommand::exportPdf: sheetOutput_->exportPdf(); return;
        case MenuCommand::exportTable: sheetOutput_->exportTable(); return;
        case MenuCommand::copyAsTable: sheetOutput_->copyAsTable(); return;
    }
    finishEdit();
}

// After an edit command the status line describes the caret's new place.
void CalculatorMenus::finishEdit() { emit window_.editor()->hintRequested(); }

// The setting is stored for later starts, and focus goes back to the editor that the menu took it
// from.
void CalculatorMenus::livePreview(bool on) {
    window_.editor()->marksWatch()->setPreviewOn(on);
    storeLivePreviewSetting(on);
    window_.editor()->setFocus();
}

void CalculatorMenus::keepOnTop(bool on) {
    window_.services().keepOnTop(&window_, on);
    window_.editor()->setFocus();
}

// Only a Yes answer allows the replace; No or closing the box keeps the file.
bool CalculatorMenus::confirmReplace(const QString& path) {
    const QString text = QStringLiteral("“%1”已存在，要替换它吗？").arg(QFileInfo(path).fileName());
    return window_.services().message(&window_, text, programName(), MessageButtons::YesNo,
                                      MessageIcon::Question) == MessageAnswer::Yes;
}

// The dialogs open in the folder of the state file.
void CalculatorMenus::saveAsText() {
    Services& services = window_.services();
    const QString folder = QFileInfo(window_.paths().stateFile()).absolutePath();
    const auto chosen = services.saveFileName(&window_, QStringLiteral("保存为文本"), fileFilter(), folder);
    if (!chosen) return;
    const QString target = QString::fromStdU16String(textFileTarget(chosen->toStdU16String()));
    // The dialog asked about the name it was given, not about the one with ".TXT".
    if (target != *chosen && QFileInfo::exists(target) && !confirmReplace(target)) return;
    // An empty error string means the write succeeded.
    const QString error = saveTextFile(target, textFileImage(window_.state().record));
    if (!error.isEmpty()) {
        services.message(&window_, QStringLiteral("无法保存文本文件“%1”：%2").arg(target, error),
                         programName(), MessageButtons::Ok, MessageIcon::Critical);
    }
}

void CalculatorMenus::openTextFile() {
    Services& services = window_.services();
    const QString folder = QFileInfo(window_.paths().stateFile()).absolutePath();
    const auto chosen = services.openFileName(&window_, QStringLiteral("打开文本文件"), fileFilter(), folder);
    if (!chosen) return;
    const TextFileLoad loaded = loadTextFile(*chosen);
    // On a failed read the editor is left as it was.
    if (!loaded.read) {
        services.message(&window_, QStringLiteral("无法读取文本文件“%1”：%2").arg(*chosen, loaded.error),
                         programName(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    commands_->putFileLines(loaded.content.lines);
    // The lines are already in the editor; this only tells that some were shortened.
    if (loaded.content.lineCut) {
        services.message(&window_,
                         QStringLiteral("“%1”有的行超过 %2 个字符，超出的部分没有读入。")
                             .arg(*chosen)
                             .arg(kMaxTextFileLineLength),
                         programName(), MessageButtons::Ok, MessageIcon::Information);
    }
}

// Every wheel event on a watched object is consumed, so the bars never scroll by the wheel
// themselves; the editor decides the scrolling.
bool CalculatorMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        window_.editor()->takeWheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lz
