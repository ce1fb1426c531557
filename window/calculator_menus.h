#pragma once
// The calculator window's menu bar and the edit menu that the right button
// pops up, with the commands behind them: text files, the edit commands,
// the input panel's pages, keep on top and About. Wheel turns anywhere over
// the window's editor, bars and status line scroll the lines.
#include <QObject>

#include <memory>
#include <utility>
#include <vector>

#include "model/menu_table.h"

class QAction;
class QMenu;

namespace lz {

class CalculatorWindow;
class EditCommands;
class SheetOutput;
class QtScrollBar;
class TextClipboard;

class CalculatorMenus : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar on the window, whose editor is attached.
    explicit CalculatorMenus(CalculatorWindow& window);
    ~CalculatorMenus() override;

    // The menu of the edit commands, on the menu bar and popped up by the right button.
    QMenu* editMenu() const { return editMenu_; }
    // The entry of a command; null for none.
    QAction* action(MenuCommand command) const;

    void run(MenuCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void saveAsText();
    void openTextFile();
    void keepOnTop(bool on);
    void livePreview(bool on);
    void finishEdit();
    bool confirmReplace(const QString& path);

    CalculatorWindow& window_;
    std::unique_ptr<QtScrollBar> vertical_, horizontal_;
    std::unique_ptr<TextClipboard> clipboard_;
    std::unique_ptr<EditCommands> commands_;
    SheetOutput* sheetOutput_ = nullptr;  // a child of the window
    QMenu* editMenu_ = nullptr;
    std::vector<std::pair<MenuCommand, QAction*>> actions_;
};

}  // namespace lz
