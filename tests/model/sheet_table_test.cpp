/*
 * Checks how editor lines become sheet rows and how those rows are written out, both as a CSV
 * image with a UTF-8 byte order mark and as tab-separated text. sheetRows turns each non-blank
 * line into a row holding its line number, expression and result. csvImage and tabSeparatedText
 * then write a heading row followed by those rows. readTable parses the written text on its own,
 * so the tests compare what a spreadsheet would read rather than the writer's raw bytes. The
 * kCases table pairs each editor line with the expression and result columns it must yield.
 */
#include "model/sheet_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"

namespace lz {
namespace {

using Record = std::vector<std::string>;

// An RFC 4180 reader, independent of the writer: fields separated by the
// separator, quoted fields with doubled quotes, records ended by CR LF.
std::vector<Record> readTable(const std::string& text, char separator, const std::string& lineEnd) {
    // Scans character by character. `quoted` means the scan is inside a quoted field.
    // `fieldStarted` means the current field already holds text or began with a quote, so a quote
    // appearing later is not an opening quote.
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false, fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character. The index skips the
            // second quote so it does not close the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == separator) {
            record.push_back(field);
            field.clear();
            fieldStarted = false;
        } else if (text.compare(i, lineEnd.size(), lineEnd) == 0) {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            fieldStarted = false;
            // Skips the rest of the line end, less one because the loop's own increment takes the
            // last character.
            i += lineEnd.size() - 1;
        } else {
            EXPECT_NE(c, '\n') << "a bare line break outside quotes";
            EXPECT_NE(c, '"') << "a quote inside an unquoted field";
            field += c;
            fieldStarted = true;
        }
    }
    // The written text must end with a line end. A trailing field or record that was never closed
    // is reported here rather than silently dropped.
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record has no line end";
    return records;
}

// `line` is the editor line as UTF-8. `row` is the expected expression and result columns. As the
// cases show, grouping marks are removed from results, a trailing point is dropped ("3." reads as
// 3), and a cell that starts with -, +, @ or = gets a leading apostrophe so it stays text.
struct SheetCase {
    const char* line;
    Record row;  // 算式 and 结果 as a spreadsheet reads them
};

// The sheets of a bookkeeping user, one line each, after their Enter.
const SheetCase kCases[] = {
    {"3+5*2=13", {"3+5*2", "13"}},
    {"备注：差旅费", {"备注：差旅费", ""}},
    {"1234567.1234567=1,234,567.123,456,7", {"1234567.1234567", "1234567.1234567"}},
    {"1234567.1234567=123'4567.1234'567", {"1234567.1234567", "1234567.1234567"}},
    {"-1234=-1,234", {"'-1234", "-1234"}},
    {"10/3=3.", {"10/3", "3"}},
    {"1/0=错误：除数不能为零", {"1/0", "错误：除数不能为零"}},
    {"RMB107000.53=壹拾万柒仟元零伍角叁分", {"RMB107000.53", "壹拾万柒仟元零伍角叁分"}},
    {"Pjr2026,1,15=贰零贰陆年零壹月壹拾伍日", {"Pjr2026,1,15", "贰零贰陆年零壹月壹拾伍日"}},
    {"Dad2024,1,15,30=2024,02,14", {"Dad2024,1,15,30", "2024,02,14"}},
    {"Byt5=101", {"Byt5", "101"}},  // binary digits, no amount
    {"Rsd3,8,3,8=共有1种解法，如下：", {"Rsd3,8,3,8", "共有1种解法，如下："}},
    {"8÷(3－8÷3)=24", {"8÷(3－8÷3)", "24"}},
    {"合计=3.5", {"合计", "3.5"}},
    {"饭费, \"工作餐\"=12", {"饭费, \"工作餐\"", "12"}},
    {"1+1==2", {"1+1", "'=2"}},  // a result that reads as a formula stays text
    {"=5", {"", "5"}},
    {"@SUM(A1)", {"'@SUM(A1)", ""}},
    {"+5=5", {"'+5", "5"}},
    {"13", {"13", ""}},  // a result copied to the line below
};

TEST(SheetTable, CsvReadBackGivesLineNumberExpressionAndResult) {
    std::vector<std::u16string> lines;
    for (const SheetCase& c : kCases) {
        lines.push_back(fromUtf8(c.line));
        lines.emplace_back();      // empty lines give no row
        lines.emplace_back(u"  ");  // nor do lines of blanks
    }
    const std::string file = csvImage(sheetRows(lines));
    // The first three bytes are the UTF-8 byte order mark. The reader is given only what comes
    // after them.
    ASSERT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    const auto records = readTable(file.substr(3), ',', "\r\n");
    // One heading record plus one record per case; the blank lines add nothing.
    ASSERT_EQ(records.size(), std::size(kCases) + 1);
    EXPECT_EQ(records[0], (Record{"行", "算式", "结果"}));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        Record expected{std::to_string(3 * i + 1)};
        expected.insert(expected.end(), kCases[i].row.begin(), kCases[i].row.end());
        EXPECT_EQ(records[i + 1], expected) << kCases[i].line;
    }
}

// Only results that read as plain numbers are marked as numbers. "6" and "-0.5" are numbers. A
// written amount and the hex text "FF" are not.
TEST(SheetTable, NumbersAreMarkedAsNumbersAndTextsAsTexts) {
    const std::vector<std::u16string> lines = {u"2*3=6", u"RMB1=壹元整", u"Hex255=FF", u"x=-0.5"};
    const auto rows = sheetRows(lines);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].resultIsNumber);
    EXPECT_FALSE(rows[1].resultIsNumber);
    EXPECT_FALSE(rows[2].resultIsNumber);
    EXPECT_TRUE(rows[3].resultIsNumber);
    // At row level the negative result keeps its bare sign; the row carries no apostrophe.
    EXPECT_EQ(rows[3].result, u"-0.5");
}

// The empty third line gives no row, so "说明" comes out as row 4. The field holding a tab is
// quoted. Lines end with "\n" alone, and there is no byte order mark.
TEST(SheetTable, TabSeparatedTextQuotesTabsAndKeepsTheHeading) {
    const std::vector<std::u16string> lines = {u"1+1=2", u"a\tb=3", u"", u"说明"};
    const std::u16string text = tabSeparatedText(sheetRows(lines));
    EXPECT_EQ(text, u"行\t算式\t结果\n1\t1+1\t2\n2\t\"a\tb\"\t3\n4\t说明\t\n");
    // Reads the text back through UTF-8 with a tab separator, showing that the quoted tab stays
    // inside one field.
    const auto records = readTable(toUtf8(text), '\t', "\n");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2], (Record{"2", "a\tb", "3"}));
}

TEST(SheetTable, AnEmptySheetGivesTheHeadingAlone) {
    EXPECT_EQ(csvImage({}), "\xEF\xBB\xBF行,算式,结果\r\n");
}

TEST(SheetTable, LineNumbersCountFromTheFirstLineGiven) {
    const std::vector<std::u16string> lines = {u"", u"7=7"};
    const auto rows = sheetRows(lines, 41);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lineNumber, 42);
}

}  // namespace
}  // namespace lz
