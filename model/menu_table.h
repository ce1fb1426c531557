#pragma once
// The calculator window's menu bar as data: captions, separators, shortcuts,
// check marks and the command of each entry, in the order the user sees them.
#include <span>
#include <string_view>

namespace lz {

enum class MenuCommand {
    none,
    saveAsText,
    openTextFile,
    undo,
    cut,
    copy,
    paste,
    deleteSelection,
    selectAll,
    clearAll,
    recalculate,  // 重算: every out-of-date result written anew
    panelPage0,  // 算术: the keypad
    panelPage1,  // 函数: the functions
    panelPage2,  // 换算: the unit tables
    panelPage3,  // 配置: the settings
    keepOnTop,
    livePreview,  // 即时结果: the result shown before Enter
    about,
    // The sheet leaving the screen.
    print,
    printPreview,
    exportPdf,
    exportTable,
    copyAsTable,
};

struct MenuRow {
    std::u16string_view menu;   // the caption on the menu bar
    std::u16string_view entry;  // empty: the menu is itself an entry; "-": a separator
    std::string_view shortcut;  // in the portable form "Ctrl+S"; empty for none
    MenuCommand command;
    bool checkedAtStart;        // a checkable entry, checked when the window starts
};

std::span<const MenuRow> menuRows();

// The input panel page a command opens, or -1.
int panelPageOf(MenuCommand command);

}  // namespace lz
