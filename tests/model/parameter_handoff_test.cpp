// Enter after a function or formula name hands the line to the parameter dialog.
#include <gtest/gtest.h>

#include "model/parameter_request.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// The caret at column 4 stands just after "Sin". The dialog receives the arguments already written
// after the name and returns either the confirmed text or, on cancel, that same old text.
// Full-width brackets in "［-2.5］" are read as "(-2.5)" and the whole span is replaced.
TEST(ParameterHandOff, WritesTheConfirmedArgumentsAfterTheName) {
    struct Case {
        std::u16string line;
        std::u16string oldArguments;
        std::u16string confirmed;  // empty: cancel
        std::u16string after;
    };
    const Case cases[] = {
        {u"Sin", u"", u"(30)", u"Sin(30)"},
        {u"Sin(30)+1", u"(30)", u"(45)", u"Sin(45)+1"},
        {u"Sin+5", u"", u"(7)", u"Sin(7)+5"},
        {u"Sin(30)", u"(30)", u"(30)", u"Sin(30)"},
        {u"Sin［-2.5］*2", u"(-2.5)", u"(1)", u"Sin(1)*2"},
        {u"Sin(30)+1", u"(30)", u"", u"Sin(30)+1"},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, c.line);
        f.caretAt(4, 1);
        std::u16string seen;
        f.host.dialog = [&](const std::u16string& old) {
            seen = old;
            return c.confirmed.empty() ? old : c.confirmed;
        };
        EXPECT_EQ(f.editor.keyPress(kEnterKey), 0);
        EXPECT_EQ(seen, c.oldArguments);
        EXPECT_EQ(f.line(1), c.after);
        // The caret stays at column 4 when the text is unchanged. Otherwise it lands after the new
        // arguments: "(45)" gives 4 + 4 = 8.
        const int expectedColumn = c.confirmed.empty() || c.confirmed == c.oldArguments
                                       ? 4
                                       : 4 + static_cast<int>(c.confirmed.size());
        EXPECT_EQ(f.record().caretColumn, expectedColumn);
        // The request is the name in capitals, a comma and the name's parameter count. Enter
        // causes no busy change and no hint.
        EXPECT_EQ(f.host.requests, std::vector<std::u16string>{u"SIN,1"});
        EXPECT_TRUE(f.host.busyChanges.empty());
        EXPECT_EQ(f.host.hints, 0);
    }
}

// The caret is placed after the last character. A name preceded by "1+" is still found, and each
// request carries that name's own count, e.g. "WDA,3".
TEST(ParameterHandOff, AsksForTheCountOfEachName) {
    struct Case {
        std::u16string line;
        std::u16string request;
    };
    const Case cases[] = {
        {u"1+pjs", u"PJS,10000"}, {u"Wda", u"WDA,3"},  {u"mxs", u"MXS,1000"},
        {u"Ddf", u"DDF,6"},       {u"Ssa", u"SSA,2"},  {u"Ssb", u"SSB,3"},
        {u"Hef", u"HEF,1"},       {u"Cyc", u"CYC,1"},  {u"Rsd", u"RSD,4"},
        {u"Rmb", u"RMB,1"},       {u"1+pjr", u"PJR,3"},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.setLine(1, c.line);
        f.caretAt(static_cast<int>(c.line.size()) + 1, 1);
        f.editor.keyPress(kEnterKey);
        EXPECT_EQ(f.host.requests, std::vector<std::u16string>{c.request});
    }
}

// Store entry 11 defines Rmb with the two lone letters a and b, so RMB's count becomes 2 instead
// of the default 1. The body "7" of entry 12 has no lone letter, so PJR gets 0. SIN does not
// depend on the store.
TEST(ParameterHandOff, AFormulaStoredUnderABookkeepingNameKeepsItsCount) {
    FormulaStore store = defaultFormulas();
    store[0] = u"12";
    store[11] = u"Rmba+b|";
    store[12] = u"pjr7|seven";
    EXPECT_EQ(mostParameters(u"RMB", store), 2);
    EXPECT_EQ(mostParameters(u"PJR", store), 0);  // a constant: evaluated at once
    EXPECT_EQ(mostParameters(u"RMB", defaultFormulas()), 1);
    EXPECT_EQ(mostParameters(u"SIN", store), 1);
}

TEST(ParameterHandOff, NoDialogForConstantFormulasShortTextOrACaretPastTheEnd) {
    EditorFixture f;
    f.record().formulas[0] = u"11";
    f.record().formulas[11] = u"Kkk2*3|six";
    f.state.rebuildTokenLists();
    f.setLine(1, u"Kkk");
    f.caretAt(4, 1);
    f.setLine(2, u"in");
    f.setLine(3, u"Sin");
    f.editor.keyPress(kEnterKey);
    EXPECT_TRUE(f.host.requests.empty());
    EXPECT_EQ(f.record().caretLine, 2);

    // On "in" at column 3 too few characters precede the caret to form a name.
    f.caretAt(3, 2);
    f.editor.keyPress(kEnterKey);  // only two characters before the caret
    f.caretAt(5, 4);
    f.setLine(4, u"Sin");
    f.editor.keyPress(kEnterKey);  // the caret stands one past the end of "Sin"
    EXPECT_TRUE(f.host.requests.empty());
}

// The three-letter name and the text after "|" are not counted. In "Ssba*b*Sin(c*(180/pi))" the
// letters of Sin and pi belong to longer words, which leaves a, b and c, so the count is 3.
// "Aaaa+A+a" gives 1, so A and a are counted once. The note "x+y+z" adds nothing, and "Nnnx*y",
// which has no "|", gives 2.
TEST(FormulaParameters, CountsLettersThatStandAlone) {
    struct Case {
        std::u16string entry;
        int count;
    };
    const Case cases[] = {
        {u"Ssba*b*Sin(c*(180/pi))/2|计算三角形面积", 3},
        {u"Syxpi*a^2|圆形面积", 1},
        {u"Kkk2*3|常数", 0},
        {u"Aaaa+A+a|x+y+z", 1},
        {u"Nnnx*y", 2},
        {u"Xyza+b+c+d+e+f+g+h+i+j+k+l|", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formulaParameterCount(c.entry), c.count) << std::string(c.entry.begin(), c.entry.end());
    }
}

// The scan starts at column 4 of "Sin" + rest and returns the text read and the characters
// consumed. Braces and full-width brackets become round ones. A minus is taken only right after
// the opening bracket, so "(3-5)" stops at "(3". "（（2），3）" stops after the first closing bracket.
// Bare digits are taken as they are, and "+5" yields nothing.
TEST(OldArguments, ScansBracketsDigitsAndALeadingMinus) {
    struct Case {
        std::u16string rest;
        std::u16string text;
        std::size_t length;
    };
    const Case cases[] = {
        {u"(30)+1", u"(30)", 4},       {u"+5", u"", 0},
        {u"(-5)", u"(-5)", 4},         {u"(3-5)", u"(3", 2},
        {u"{1,2'5}x", u"(1,2'5)", 7},  {u"（（2），3）", u"((2)", 4},
        {u"30", u"30", 2},             {u"", u"", 0},
    };
    for (const auto& c : cases) {
        const auto found = oldArgumentText(u"Sin" + c.rest, 4);
        EXPECT_EQ(found.text, c.text) << std::string(c.rest.begin(), c.rest.end());
        EXPECT_EQ(found.length, c.length);
    }
}

}  // namespace
}  // namespace lz::testing
