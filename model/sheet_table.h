#pragma once
// The sheet as a table for spreadsheets: one row per line that holds text,
// with the line's number, the expression before the first "=" and the result
// after it. Amounts are written as plain ASCII numbers, so that a spreadsheet
// can add them up; everything else stays text.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lz {

struct SheetRow {
    int lineNumber = 0;
    std::u16string expression;  // the whole line when it holds no "="
    std::u16string result;      // a number without grouping marks, or the text as shown
    bool resultIsNumber = false;
};

// lines[0] is line firstLineNumber; lines of blanks give no row.
std::vector<SheetRow> sheetRows(std::span<const std::u16string> lines, int firstLineNumber = 1);
// The row of one line; nothing for a line of blanks.
std::optional<SheetRow> sheetRow(std::u16string_view line, int lineNumber);

// The file for "导出表格": UTF-8 with a byte-order mark, a heading row
// 行,算式,结果, CR LF after every row, fields quoted as RFC 4180 asks.
std::string csvImage(std::span<const SheetRow> rows);
// The same piece by piece: the byte-order mark and the heading, then each row.
std::string csvStart();
std::string csvRecord(const SheetRow& row);

// The clipboard text for "复制为表格": the same rows with the heading,
// tab-separated, one row a line.
std::u16string tabSeparatedText(std::span<const SheetRow> rows);

// One field: quoted, with its quotes doubled, when it holds the separator, a
// quote or a line break. A text that a spreadsheet would take for a formula
// (it begins with "=", "+", "-" or "@") gets a leading apostrophe, so that
// an expression such as -5+3 is shown as written and a line read from some
// file cannot make the spreadsheet run anything.
std::u16string tableField(std::u16string_view text, bool isNumber, char16_t separator);

}  // namespace lz
