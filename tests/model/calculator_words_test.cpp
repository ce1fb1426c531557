// The words a screen reader steps through on one line.
#include <gtest/gtest.h>

#include <string>
#include "model/calculator_words.h"

namespace lz::testing {
namespace {

// The line's words joined by "|".
std::u16string wordsOf(std::u16string_view line) {
    std::u16string out;
    int covered = 0;
    for (const WordSpan& word : calculatorWords(line)) {
        // Each word must start where the one before it ended, and the last must end at the line's
        // end, so the words cover the line with no gap or overlap.
        EXPECT_EQ(word.start, covered) << "words leave a gap or overlap";
        covered = word.end;
        if (!out.empty()) out += u'|';
        out += line.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.end - word.start));
    }
    EXPECT_EQ(covered, static_cast<int>(line.size())) << "words do not cover the line";
    return out;
}

TEST(CalculatorWords, FollowTheCalculatorsTokens) {
    // In these rows a number keeps its grouping marks and point, and a sign after = joins the =.
    // Blanks after a word join it, while leading blanks stand alone. Chinese numerals form one
    // word, and a surrogate pair such as 𝑥 stays whole.
    struct Case { std::u16string_view line, words; } cases[] = {
        {u"", u""},
        {u"3+5*2=13", u"3|+|5|*|2|=|13"},
        {u"1-2=-1", u"1|-|2|=-|1"},
        {u"三加五乘二", u"三|加|五|乘|二"},
        {u"一二三点五除以贰", u"一二三点五|除|以|贰"},
        {u"3＋４×5", u"3|＋|４|×|5"},
        {u"10/3＝－３．３３", u"10|/|3|＝－|３．３３"},
        {u"1234567=1,234,567.123,456", u"1234567|=|1,234,567.123,456"},
        {u"=123'4567.1234'567", u"=|123'4567.1234'567"},
        {u"Pjs(1,2)", u"Pjs|(|1,2|)"},
        {u"1, 2,", u"1|, |2|,"},
        {u"  Sin 30 ", u"  |Sin |30 "},
        {u"\t1", u"\t|1"},
        {u"Sin30+pi", u"Sin|30|+|pi"},
        {u"面积(2)", u"面积|(|2|)"},
        {u"1\x1b" u"2", u"1|\x1b|2"},
        {u"𝑥+1", u"𝑥|+|1"},
        {u"（1）^2", u"（|1|）|^|2"},
    };
    for (const auto& c : cases) EXPECT_EQ(wordsOf(c.line), c.words);
}

}  // namespace
}  // namespace lz::testing
