/*
 * Checks WorkingText against a plain std::u16string. After each of thousands of random
 * replacements, searches and reads at random positions must give the same results. The parenthesis
 * matcher must find the same partner wherever the buffer's gap sits. A mismatch stops the random
 * test and reports the seed and step.
 */
#include "engine/working_text.h"

#include <gtest/gtest.h>

#include <random>

namespace lz {
namespace {

// Random splices, searches and reads agree with a plain string.
TEST(WorkingText, BehavesLikeAPlainStringUnderRandomSplices) {
    // A fixed seed makes every run replay the same steps, so a failure can be traced by its step
    // number.
    const unsigned seed = 20240115;
    std::mt19937 random(seed);
    const std::u16string alphabet = u"0123+-*/()^PIE";
    auto randomText = [&](std::size_t maxLength) {
        std::u16string s(random() % (maxLength + 1), u' ');
        for (auto& c : s) c = alphabet[random() % alphabet.size()];
        return s;
    };
    std::u16string expected = randomText(200);
    WorkingText text(expected);
    for (int step = 0; step < 5000; ++step) {
        std::size_t pos = random() % (expected.size() + 1);
        std::size_t count = random() % 12;
        std::u16string value = randomText(step % 50 == 0 ? 300 : 10);
        // The count may run past the end: the plain string needs it clamped with min, while
        // WorkingText takes the raw count and must clamp it itself.
        expected.replace(pos, std::min(count, expected.size() - pos), value);
        text.replace(pos, count, value);
        ASSERT_EQ(text.size(), expected.size()) << "seed " << seed << " step " << step;

        std::size_t from = random() % (expected.size() + 1);
        ASSERT_EQ(text.findFirstOf(u"*/", from), expected.find_first_of(u"*/", from));
        ASSERT_EQ(text.find(u"PI", from), expected.find(u"PI", from));
        std::size_t at = random() % (expected.size() + 1);
        // Reading at the position just past the last character gives a 0 character.
        ASSERT_EQ(text[at], at < expected.size() ? expected[at] : u'\0');
        ASSERT_EQ(text.substr(from, 7), expected.substr(from, 7));
        ASSERT_EQ(text.contiguous(from, 9), std::u16string_view(expected).substr(from, 9));
    }
    EXPECT_EQ(text.str(), expected);
    EXPECT_EQ(text.release(), expected);
    EXPECT_EQ(text.size(), 0u);
}

TEST(WorkingText, FindsTheClosingParenthesisAcrossTheGap) {
    struct Case {
        std::u16string_view text;
        std::size_t open;
        std::size_t expected;
    };
    const Case cases[] = {
        {u"(1+2)", 0, 4},
        {u"(1+(2)*3)", 0, 8},
        {u"(1+(2)*3)", 3, 5},
        {u"(1))", 0, 2},
        {u"((1)", 0, WorkingText::npos},
        {u"2*(", 2, WorkingText::npos},
    };
    for (const auto& c : cases) {
        for (std::size_t gapAt = 0; gapAt <= c.text.size(); ++gapAt) {
            WorkingText text(c.text);
            // An empty replacement leaves the text as it is but moves the gap, so each case is
            // checked with the gap at every position from 0 to the end.
            text.replace(gapAt, 0, u"");  // the gap moves to gapAt
            EXPECT_EQ(text.closingParenthesis(c.open), c.expected)
                << std::string(c.text.begin(), c.text.end()) << " gap at " << gapAt;
        }
    }
}

}  // namespace
}  // namespace lz
