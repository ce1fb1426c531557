/*
 * Turns sheet lines into spreadsheet rows and writes them as CSV bytes or tab-separated clipboard
 * text. sheetRows numbers every line and keeps a row for each one sheetRow accepts; sheetRow
 * splits at the first "=" and asks amountOnLine for a plain number. rowsText writes the heading
 * and then each row through addRow, which passes each cell through tableField. csvImage, csvStart
 * and csvRecord share that path, so writing csvStart and then csvRecord for each row gives the
 * same bytes as csvImage.
 */
#include "model/sheet_table.h"

#include <string_view>

#include "engine/column_total.h"
#include "engine/text.h"

namespace lz {
namespace {

// Heading cells in the order addRecord writes its three fields: line number, expression, result.
constexpr std::u16string_view kHeadings[] = {u"行", u"算式", u"结果"};

}  // namespace

std::optional<SheetRow> sheetRow(std::u16string_view line, int lineNumber) {
    if (trimBlanks(line).empty()) return std::nullopt;
    SheetRow row;
    row.lineNumber = lineNumber;
    // Only the first "=" splits the line; the expression keeps every character before it, blanks
    // included.
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) {
        row.expression = line;
        return row;
    }
    row.expression = line.substr(0, equals);
    // By default the result is the raw text after "=", so "a=b=c" gives the result "b=c" as text.
    row.result = line.substr(equals + 1);
    // With a second "=" the result is no number; amountOnLine reads after the last.
    if (line.find(u'=', equals + 1) == std::u16string_view::npos) {
        // With exactly one "=" the amount that amountOnLine finds replaces the raw text and the
        // row is marked as a number; without an amount the raw text stays.
        if (auto amount = amountOnLine(line)) {
            row.result = std::move(*amount);
            row.resultIsNumber = true;
        }
    }
    return row;
}

namespace {

// True when the first character is "=", "+", "-" or "@"; an empty text never counts.
bool startsLikeFormula(std::u16string_view text) {
    return !text.empty() && std::u16string_view(u"=+-@").find(text.front()) != std::u16string_view::npos;
}

bool needsQuotes(std::u16string_view text, char16_t separator) {
    for (const char16_t c : text) {
        if (c == separator || c == u'"' || c == u'\r' || c == u'\n') return true;
    }
    return false;
}

void addRecord(std::u16string& text, std::u16string_view a, std::u16string_view b, std::u16string_view c,
               char16_t separator, std::u16string_view lineEnd) {
    text += a;
    text += separator;
    text += b;
    text += separator;
    text += c;
    text += lineEnd;
}

void addRow(std::u16string& text, const SheetRow& row, char16_t separator, std::u16string_view lineEnd) {
    // std::to_string gives only ASCII digits and perhaps "-", so widening each char to char16_t
    // gives the same digits.
    const std::string number = std::to_string(row.lineNumber);
    addRecord(text, std::u16string(number.begin(), number.end()), tableField(row.expression, false, separator),
              tableField(row.result, row.resultIsNumber, separator), separator, lineEnd);
}

std::u16string rowsText(std::span<const SheetRow> rows, char16_t separator, std::u16string_view lineEnd) {
    std::u16string text;
    // The heading is written even when rows is empty, which is what csvStart relies on.
    addRecord(text, kHeadings[0], kHeadings[1], kHeadings[2], separator, lineEnd);
    for (const SheetRow& row : rows) addRow(text, row, separator, lineEnd);
    return text;
}

}  // namespace

std::vector<SheetRow> sheetRows(std::span<const std::u16string> lines, int firstLineNumber) {
    std::vector<SheetRow> rows;
    int lineNumber = firstLineNumber;
    for (const std::u16string& line : lines) {
        if (auto row = sheetRow(line, lineNumber)) rows.push_back(std::move(*row));
        ++lineNumber;
    }
    return rows;
}

std::u16string tableField(std::u16string_view text, bool isNumber, char16_t separator) {
    std::u16string field;
    // Numbers never get the apostrophe: a result of -5 marked as a number stays -5, while the text
    // "-5+3" becomes "'-5+3".
    if (!isNumber && startsLikeFormula(text)) field += u'\'';
    field += text;
    // The check runs after the apostrophe is added; the apostrophe itself never calls for quotes.
    if (!needsQuotes(field, separator)) return field;
    std::u16string quoted = u"\"";
    // Each quote is doubled inside the quoted field, so a"b becomes "a""b".
    for (const char16_t c : field) {
        if (c == u'"') quoted += u'"';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

std::string csvImage(std::span<const SheetRow> rows) {
    // The three leading bytes are the UTF-8 byte-order mark the header promises; the rest is the
    // comma-separated text with CR LF, in UTF-8.
    return "\xEF\xBB\xBF" + toUtf8(rowsText(rows, u',', u"\r\n"));
}

std::string csvStart() { return csvImage({}); }

std::string csvRecord(const SheetRow& row) {
    std::u16string text;
    addRow(text, row, u',', u"\r\n");
    // A single row carries no byte-order mark and no heading, so it can be appended after
    // csvStart.
    return toUtf8(text);
}

// Fields are quoted only when they hold a tab, a quote or a line break; commas stay bare.
std::u16string tabSeparatedText(std::span<const SheetRow> rows) { return rowsText(rows, u'\t', u"\n"); }

}  // namespace lz
