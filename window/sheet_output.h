#pragma once
// The sheet leaving the screen: 打印… and 打印预览… through Qt's print
// dialogs to CUPS, 导出 PDF…, 导出表格… (CSV for spreadsheets) and 复制为表格
// (the same rows, tab-separated, on the clipboard). None of them changes the
// sheet; every failure is told in a message box.
#include <QObject>
#include <QString>

#include <optional>
#include <string_view>

class QPrinter;
class QPageLayout;

namespace lz {

class CalculatorWindow;
struct SheetPrintJob;

class SheetOutput : public QObject {
    Q_OBJECT
public:
    explicit SheetOutput(CalculatorWindow& window);

    void print();
    void printPreview();
    void exportPdf();
    void exportTable();
    void copyAsTable();

    // Prints on a printer the print dialog has set up: to its CUPS queue, or
    // to its output file when it prints to a file. False when it could not
    // (the user has been told why).
    bool printOn(QPrinter& printer);

private:
    SheetPrintJob printJob(bool selectionOnly) const;
    std::optional<QString> askTarget(const QString& caption, const QString& filter, std::u16string_view suffix);
    void tell(const QString& text);

    CalculatorWindow& window_;
};

}  // namespace lz
