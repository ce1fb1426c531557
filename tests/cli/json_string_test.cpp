/*
 * Tests the JSON quoting of result text and the splitting of results into lines.
 */
#include "cli/json_string.h"

#include <gtest/gtest.h>

#include "cli/result_lines.h"

namespace lz::cli {
namespace {

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"13", "\"13\""},
        {"", "\"\""},
        {"A\"B\\C", "\"A\\\"B\\\\C\""},
        {"共有1种解法，如下：\r\n8÷(3－8÷3)=24", "\"共有1种解法，如下：\\r\\n8÷(3－8÷3)=24\""},
        {std::string("\t\x01\x1f\x7f", 4), "\"\\t\\u0001\\u001f\\u007f\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(jsonString(text), expected);
}

TEST(ResultLines, SplitsAtLineBreaks) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(resultLines("13"), Lines{"13"});
    // Empty text still gives one empty line.
    EXPECT_EQ(resultLines(""), Lines{""});
    EXPECT_EQ(resultLines("a\r\nb\r\nc"), (Lines{"a", "b", "c"}));
    // A lone LF and a lone CR each end a line, just as CRLF does.
    EXPECT_EQ(resultLines("a\nb\rc"), (Lines{"a", "b", "c"}));
}

}  // namespace
}  // namespace lz::cli
