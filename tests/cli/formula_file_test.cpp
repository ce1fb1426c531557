/*
 * Tests reading the formula file: how lines become entries, the limit on the number of entries,
 * and reports for paths that cannot be read.
 */
#include "cli/formula_file.h"

#include <gtest/gtest.h>

namespace lz::cli {
namespace {

TEST(FormulaFile, ReadsOneEntryPerLine) {
    std::string error;
    // The byte-order mark and the CR are stripped, and empty or space-only lines are skipped.
    // Entry 0 holds the count of entries, here 2, and the slot after the last entry is empty.
    auto store = parseFormulaText("\xEF\xBB\xBFSsaa*b/2|三角形\r\n\n  \nDbla*2\n", error);
    ASSERT_TRUE(store);
    EXPECT_EQ((*store)[0], u"2");
    EXPECT_EQ((*store)[1], u"Ssaa*b/2|三角形");
    EXPECT_EQ((*store)[2], u"Dbla*2");
    EXPECT_EQ((*store)[3], u"");
}

TEST(FormulaFile, RefusesMoreThanTwoHundredEntries) {
    std::string text;
    for (int i = 0; i < 201; ++i) text += "Abca\n";
    std::string error;
    EXPECT_FALSE(parseFormulaText(text, error));
    EXPECT_NE(error, "");

    // Removing one "Abca\n" leaves exactly 200 entries, which is accepted.
    text.erase(text.size() - 5);
    EXPECT_TRUE(parseFormulaText(text, error));
}

TEST(FormulaFile, ReportsAFileThatCannotBeRead) {
    std::string error;
    EXPECT_FALSE(readFormulaFile("/nonexistent/formulas.txt", error));
    EXPECT_NE(error.find("/nonexistent/formulas.txt"), std::string::npos);
    // A directory fails like a missing file.
    EXPECT_FALSE(readFormulaFile("/", error));
}

}  // namespace
}  // namespace lz::cli
