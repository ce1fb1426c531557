// The vector searches must agree with plain loops at every length and offset,
// so that a hit in the last, partial block of eight is never missed.
#include "engine/char_scan.h"
#include "engine/failure.h"
#include "engine/working_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lz {
namespace {

// The alphabet holds the searched characters together with the neighbours just outside A–Z ('@'
// and '['), the two characters of the error word, and high code units. The size minus 2 leaves out
// the terminating null.
std::u16string randomText(std::mt19937& random, std::size_t length) {
    static constexpr char16_t kAlphabet[] = u"0123456789+-*/AZ@[错误\u8000\uFFFF";
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kAlphabet) - 2);
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) text += kAlphabet[pick(random)];
    return text;
}

TEST(CharScan, AgreesWithPlainLoopsAtEveryLengthAndOffset) {
    // A fixed seed keeps the generated texts the same on every run.
    std::mt19937 random(20261212);
    for (int round = 0; round < 300; ++round) {
        // Lengths 0 to 40 cover several full blocks of eight plus every possible partial tail.
        const std::u16string text = randomText(random, static_cast<std::size_t>(round % 41));
        for (std::size_t from = 0; from <= text.size(); ++from) {
            std::size_t expected = from;
            while (expected < text.size() && text[expected] != u'+' && text[expected] != u'-') ++expected;
            // When neither character occurs from `from` on, the search must return the text's
            // size.
            EXPECT_EQ(scanForEither(text.data(), from, text.size(), u'+', u'-'), expected);

            std::size_t last = text.size();
            for (std::size_t i = text.size(); i > from; --i) {
                if (text[i - 1] >= u'A' && text[i - 1] <= u'Z') {
                    last = i - 1;
                    break;
                }
            }
            // Searches backwards over [from, size) and returns the size when no capital is found
            // there.
            EXPECT_EQ(scanBackForRange(text.data(), from, text.size(), u'A', u'Z'), last);
        }
        // The error-text check must agree with a plain substring search for the two-character
        // error word.
        EXPECT_EQ(isErrorText(text), text.find(u"错误") != std::u16string::npos);
    }
}

TEST(CharScan, FindsTheLastCapitalOnBothSidesOfTheGap) {
    WorkingText text(u"1234567890ABC1234567890123456789D12345");
    text.replace(5, 2, u"xy");  // the gap now sits after position 7
    const std::u16string plain = text.str();
    for (std::size_t before = 0; before <= plain.size(); ++before) {
        std::size_t expected = WorkingText::npos;
        for (std::size_t i = before; i > 0; --i) {
            if (plain[i - 1] >= u'A' && plain[i - 1] <= u'Z') {
                expected = i - 1;
                break;
            }
        }
        // Searches only before `before` across the gap-buffered text, and returns npos when no
        // capital lies there.
        EXPECT_EQ(text.findLastInRange(u'A', u'Z', before), expected) << before;
    }
}

}  // namespace
}  // namespace lz
