/*
 * Tests the rules that prepare expression text before evaluation. foldCharacters and toUpperCase
 * are checked on tables of input and output text. The three context checks are reached through
 * run, a small dispatcher, against a NameList built from a formula store, and decide whether a
 * constant or function name stands at a position. replaceConstants is then checked to substitute
 * PI and E only where those checks allow, and to throw EngineFailure once the text outgrows its
 * limit.
 */
#include "engine/folding.h"

#include <gtest/gtest.h>

#include "engine/failure.h"
#include "engine/text.h"

namespace lz {
namespace {

struct TextCase {
    std::u16string input;
    std::u16string expected;
};

TEST(FoldCharacters, NarrowsRemovesControlsAndReplacesSigns) {
    // The rows cover Chinese numerals and operator words, full-width digits and signs, and Chinese
    // marks read as a point. Square and curly brackets in both widths become parentheses. Tab,
    // carriage return, newline, NUL and backspace are removed, and the ideographic space becomes a
    // plain blank. The row built with an explicit length of 5 keeps its embedded NUL, which a
    // plain literal would end at.
    const TextCase cases[] = {
        {u"三加五乘二", u"3+5*2"},
        {u"（1＋2）×3", u"(1+2)*3"},
        {u"一点五", u"1.5"},
        {u"1。5", u"1.5"},
        {u"1、5", u"1.5"},
        {u"1“0000+1”", u"1'0000+1'"},
        {u"ＷＤＡ２０２４，１，１５", u"WDA2024,1,15"},
        {u"９＝．", u"9=."},
        {u"零壹贰叁肆伍陆柒捌玖", u"0123456789"},
        {u"一二三四五六七八九", u"123456789"},
        {u"[1]{2}［3］｛4｝", u"(1)(2)(3)(4)"},
        {u"8除2减1_1÷1／1\\1", u"8/2-1-1/1/1/1"},
        {u"2＾3＊4×5", u"2^3*4*5"},
        {u"1\t+2\r\n", u"1+2"},
        {std::u16string(u"1\0+\b2", 5), u"1+2"},
        {u"1\u30002", u"1 2"},
        // Not numerals or marks of the table: they keep their place.
        {u"十百千万X‘’", u"十百千万X‘’"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldCharacters(c.input), c.expected) << toUtf8(c.input);
        // The second call hands over a temporary copy, labelled in place in the message, and must
        // give the same text as the call on the original.
        EXPECT_EQ(foldCharacters(std::u16string(c.input)), c.expected) << "in place: " << toUtf8(c.input);
    }
}

// Ideographs have no case and pass through unchanged; only letters are mapped, in either width.
TEST(ToUpperCase, UsesTheFullUnicodeMapping) {
    const TextCase cases[] = {
        {u"pi", u"PI"},
        {u"Sin", u"SIN"},
        {u"ｓｉｎ", u"ＳＩＮ"},  // full-width capitals, narrowed later
        {u"straße", u"STRASSE"},   // the mapping may change the length
        {u"三加五", u"三加五"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpperCase(c.input), c.expected) << toUtf8(c.input);
    }
}

// Selects which of the three context checks run applies to a row.
enum class Check { constant, function, hexFunction };

// p is the index in text where the constant or name begins.
struct ContextCase {
    std::u16string text;
    std::size_t p;
    Check test;
    bool expected;
};

bool run(const ContextCase& c, const NameList& names) {
    WorkingText text(c.text);
    switch (c.test) {
    // The length passed is 2 when the character at p is P, for PI, and 1 otherwise, for E.
    // Functions are checked with length 3, since every name in the function rows has three
    // letters.
    case Check::constant: return checkConstantContext(text, c.p, c.text[c.p] == u'P' ? 2 : 1, names);
    case Check::function: return checkFunctionContext(text, c.p, 3, names);
    case Check::hexFunction: return checkHexFunctionContext(text, c.p, 3, names);
    }
    return false;
}

TEST(ContextTests, DecideWhetherAConstantOrNameStandsInItsPlace) {
    const NameList names(defaultFormulas());
    // A constant is accepted only when no digit or blank touches it and no name ends directly
    // before it; in HEF1E and PJR1E the digit between them lets the E stand. A function name is
    // accepted at the start, after an operator or directly after a known name, but not after a
    // digit or before a blank or a letter. HEFFF fails the plain check yet passes the hex check,
    // because F is a hexadecimal digit there.
    const ContextCase cases[] = {
        {u"PI", 0, Check::constant, true},
        {u"E", 0, Check::constant, true},
        {u"2*PI", 2, Check::constant, true},
        {u"(PI)", 1, Check::constant, true},
        {u"2PI", 1, Check::constant, false},   // a digit before
        {u"PI2", 0, Check::constant, false},   // a digit after
        {u"PI 2", 0, Check::constant, false},  // a blank after
        {u"EXP1", 0, Check::constant, false},
        {u"HEX1", 1, Check::constant, false},
        {u"1E5", 1, Check::constant, false},
        {u"SINPI", 3, Check::constant, false},  // the name ends right before it
        {u"HEF1E", 4, Check::constant, true},   // the name ends two before it
        {u"SSA1E", 4, Check::constant, true},   // formula names count as names
        {u"SIN1", 0, Check::function, true},
        {u"SIN", 0, Check::function, true},     // ends the text
        {u"SIN+1", 0, Check::function, true},
        {u"SIN-1", 0, Check::function, true},
        {u"1+SIN2", 2, Check::function, true},
        {u"SINCOS0", 3, Check::function, true},  // directly after another name
        {u"SSACOS0", 3, Check::function, true},
        {u"RMBPJR1", 3, Check::function, true},  // the bookkeeping names are names too
        {u"PJRE", 3, Check::constant, false},
        {u"PJR1E", 4, Check::constant, true},
        {u"XYZCOS0", 3, Check::function, false},
        {u"2SIN1", 1, Check::function, false},
        {u"SIN 1", 0, Check::function, false},
        {u"SINA", 0, Check::function, false},
        {u"HEFFF", 0, Check::function, false},
        {u"HEFFF", 0, Check::hexFunction, true},
        {u"HEFG", 0, Check::hexFunction, false},
        {u"HEF-1", 0, Check::hexFunction, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c, names), c.expected) << toUtf8(c.text) << " at " << c.p;
    }
}

TEST(NameList, HoldsBuiltInNamesAndTheUpperCasedFormulaNames) {
    FormulaStore store;
    // Slot 0 holds the count, 2, so only slots 1 and 2 are read, and their first three characters
    // become the names ABC and XY9. ZZZ in slot 3 lies past the count, and SSA is absent because
    // this store replaces the default one. Each lookup is written with a trailing comma.
    store[0] = u"2";
    store[1] = u"abcA+1|";
    store[2] = u"Xy9a|";
    store[3] = u"Zzza|not counted";
    const NameList names(store);
    EXPECT_TRUE(names.contains(u"SIN,"));
    EXPECT_TRUE(names.contains(u"BYF,"));
    EXPECT_TRUE(names.contains(u"RMB,"));
    EXPECT_TRUE(names.contains(u"PJR,"));
    EXPECT_TRUE(names.contains(u"ABC,"));
    EXPECT_TRUE(names.contains(u"XY9,"));
    EXPECT_FALSE(names.contains(u"ZZZ,"));
    EXPECT_FALSE(names.contains(u"SSA,"));
}

TEST(ReplaceConstants, ReplacesPiThenEWhereTheirContextAllows) {
    const NameList names(defaultFormulas());
    const std::u16string pi(kPiValue), e(kEValue);
    // PIPI stays because each PI touches the other, and EXP and HEX keep their E as part of a
    // name. 1E5 keeps an E that follows a digit, and in HEF1E only the final E is replaced.
    const TextCase cases[] = {
        {u"PI", pi},
        {u"E", e},
        {u"2*PI", u"2*" + pi},
        {u"PI*E-PI", pi + u"*" + e + u"-" + pi},
        {u"2PI", u"2PI"},
        {u"PI2", u"PI2"},
        {u"PIPI", u"PIPI"},
        {u"EXP1+HEX2", u"EXP1+HEX2"},
        {u"1E5", u"1E5"},
        {u"SINPI", u"SINPI"},
        {u"HEF1E", u"HEF1" + e},
    };
    for (const auto& c : cases) {
        WorkingText text(c.input);
        replaceConstants(text, names);
        EXPECT_EQ(text.str(), c.expected) << toUtf8(c.input);
    }
}

TEST(ReplaceConstants, FailsWithOverflowWhenTheTextOutgrowsTheLimit) {
    const NameList names(defaultFormulas());
    std::u16string many;
    // 2000 copies of PI+ and a final 1 make 6001 characters. Each PI then grows to the full text
    // of kPiValue, so replaceConstants must throw EngineFailure.
    for (int i = 0; i < 2000; ++i) many += u"PI+";
    many += u"1";
    WorkingText text(many);
    EXPECT_THROW(replaceConstants(text, names), EngineFailure);
}

}  // namespace
}  // namespace lz
