/*
 * Holds the menu bar as one constant table of rows and hands it out as a span, along with a
 * mapping from the four panel-page commands to page numbers 0 to 3. Rows that share a menu caption
 * stand next to each other, so reading the table in order gives each menu's entries in display
 * order.
 */
#include "model/menu_table.h"

#include <array>

namespace lz {
namespace {

// Separator rows carry MenuCommand::none with entry "-", and the three rows with an empty entry
// make the menu caption itself the command. Only keepOnTop and livePreview start checked.
constexpr std::array kRows = std::to_array<MenuRow>({
    {u"文件", u"保存为文本", "Ctrl+S", MenuCommand::saveAsText, false},
    {u"文件", u"打开文本文件", "Ctrl+O", MenuCommand::openTextFile, false},
    {u"文件", u"-", "", MenuCommand::none, false},
    {u"文件", u"打印…", "Ctrl+P", MenuCommand::print, false},
    {u"文件", u"打印预览…", "", MenuCommand::printPreview, false},
    {u"文件", u"-", "", MenuCommand::none, false},
    {u"文件", u"导出 PDF…", "", MenuCommand::exportPdf, false},
    {u"文件", u"导出表格…", "", MenuCommand::exportTable, false},
    {u"编辑", u"撤消", "Ctrl+Z", MenuCommand::undo, false},
    {u"编辑", u"-", "", MenuCommand::none, false},
    {u"编辑", u"剪切", "Ctrl+X", MenuCommand::cut, false},
    {u"编辑", u"复制", "Ctrl+C", MenuCommand::copy, false},
    {u"编辑", u"粘贴", "Ctrl+V", MenuCommand::paste, false},
    {u"编辑", u"删除", "Ctrl+D", MenuCommand::deleteSelection, false},
    {u"编辑", u"-", "", MenuCommand::none, false},
    {u"编辑", u"全选", "Ctrl+A", MenuCommand::selectAll, false},
    {u"编辑", u"复制为表格", "", MenuCommand::copyAsTable, false},
    {u"编辑", u"全部清空", "Ctrl+K", MenuCommand::clearAll, false},
    {u"编辑", u"-", "", MenuCommand::none, false},
    {u"编辑", u"重算", "F9", MenuCommand::recalculate, false},
    {u"算术", u"", "", MenuCommand::panelPage0, false},
    {u"函数", u"", "", MenuCommand::panelPage1, false},
    {u"换算", u"", "", MenuCommand::panelPage2, false},
    {u"设置", u"最前", "", MenuCommand::keepOnTop, true},
    {u"设置", u"配置", "F12", MenuCommand::panelPage3, false},
    {u"设置", u"即时结果", "", MenuCommand::livePreview, true},
    {u"帮助", u"简单的很，没有帮助", "", MenuCommand::none, false},
    {u"帮助", u"关于岚舟", "", MenuCommand::about, false},
});

}  // namespace

std::span<const MenuRow> menuRows() { return kRows; }

int panelPageOf(MenuCommand command) {
    switch (command) {
        case MenuCommand::panelPage0: return 0;
        case MenuCommand::panelPage1: return 1;
        case MenuCommand::panelPage2: return 2;
        case MenuCommand::panelPage3: return 3;
        // Every other command, none included, gives -1, so a caller can test for a page with >= 0.
        default: return -1;
    }
}

}  // namespace lz
