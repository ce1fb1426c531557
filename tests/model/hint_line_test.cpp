// The hint line's text: the caret's place with the token before it, the names
// that begin with the letters typed, and a selection's length and meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calculator_state.h"
#include "model/hint_line.h"

namespace lz {
namespace {

// Checks hintText on a CalculatorState built from the default formulas, in two forms. With no
// selection, the hint is the caret's line and column, then either the description of the name or
// sign just before the caret or lists of names beginning with the letters before it. With a
// selection, the hint is the selection's length, then the description of the selected token, if
// any. HintFixture writes lines, caret and selection straight into the record. It rebuilds the
// token lists after each added formula, because hints read names from those lists. The constants
// hold the two kinds of description, the one shown before the caret and the longer one shown for a
// selection.
const std::u16string kEBefore = u"常数 e 的值大约是 2.718282";
const std::u16string kPiBefore = u"常数 pi(π) 的值大约是 3.1415926535897932384626433832795";
const std::u16string kQuoteBefore = u"万数或函数的参数分割符，也可以是：’'“ ”‘";
const std::u16string kOneBefore = u"数字符号，１，也可以是：一 、壹 ";
const std::u16string kTimesBefore = u"计算符号：乘，也可以是：乘 、＊ 、×";
const std::u16string kSinBefore = u"正弦，Sin(以弧度为单位的角)";
const std::u16string kSinSelected = u"正弦，角的对边长度除以斜边长度的比值。";
const std::u16string kFixBefore = u"取整数，Fix(任何有效的数值表达式)";
const std::u16string kFixSelected = u"取整数部分，删除小数部份";
const std::u16string kPjsBefore = u"计算平均数，Pjs(x1,x2,x3.....)";
const std::u16string kPjsSelected = u"计算平均数，Pjs(x1,x2,x3...xn) x>0  2>n>10000";
const std::u16string kRsdBefore = u"24点计算，Rsd(x1,x2,x3,x4)，有此存在，其它的都将忽略。";
const std::u16string kRmbBefore = u"人民币大写金额，Rmb(金额)";
const std::u16string kPjrBefore = u"票据日期大写，Pjr(年,月,日)";
const std::u16string kRsdSelected = u"24点计算，Rsd(x1,x2,x3,x4)，有此存在，其它的都将忽略。得到如何用4个数通过加减乘除计算得到结果为24。";
// Every name of the default lists, as the name list of an empty piece shows
// it: a comma and three characters from each comma on ("E" and "PI" run into
// their neighbours).
const std::u16string kAllNames =
    u",BYF,OCF,HEF,BYT,OCT,HEX,RSD,MIS,MXS,PJS,DDF,DAD,WDA,E,P,PI,,SQR,SGN,INT,FIX,EXP,ATN,ABS,LOG,"
    u"TAN,COS,SIN,RMB,PJR,SSA,SSB,SPX,SLA,SLB,STX,CYC,LHC,SSX,SYX,";

// Every fixture starts from the defaults with token lists rebuilt, so each test sees the same
// names.
struct HintFixture {
    CalculatorState state;

    HintFixture() {
        state.record.formulas = defaultFormulas();
        state.rebuildTokenLists();
    }
    // Writes the entry one past the current count, then writes the new count as two digits, "11"
    // after the ten defaults, and rebuilds the lists.
    void addFormula(const std::u16string& entry) {
        const int count = state.formulaCount() + 1;
        state.record.formulas[static_cast<std::size_t>(count)] = entry;
        state.record.formulas[0] = std::u16string(u"") + static_cast<char16_t>(u'0' + count / 10) +
                                   static_cast<char16_t>(u'0' + count % 10);
        state.rebuildTokenLists();
    }
    // Callers count lines from 1 and record.lines from 0, hence lineNumber - 1. Only the caret is
    // set, so the selection fields stay as they were.
    std::u16string caretHint(const std::u16string& line, int column, int lineNumber = 1) {
        state.record.lines[static_cast<std::size_t>(lineNumber - 1)] = line;
        state.record.caretLine = lineNumber;
        state.record.caretColumn = column;
        return hintText(state);
    }
    // The caret goes to the selection's end, as after a drag, and all four bounds are set so that
    // the selection form of the hint is produced.
    std::u16string selectionHint(const std::vector<std::u16string>& lines, int startColumn,
                                 int startLine, int endColumn, int endLine) {
        for (std::size_t i = 0; i < lines.size(); ++i) state.record.lines[i] = lines[i];
        state.record.caretLine = endLine;
        state.record.caretColumn = endColumn;
        state.record.selStartColumn = startColumn;
        state.record.selStartLine = startLine;
        state.record.selEndColumn = endColumn;
        state.record.selEndLine = endLine;
        return hintText(state);
    }
};

struct CaretCase {
    std::u16string line;
    int column;
    std::u16string status;
};

TEST(HintLine, ExplainsTheTokenBeforeTheCaret) {
    // A digit and its other written forms share one description, and "2x" gives the times
    // description, so x counts as a sign. "Sin" with the caret at column 3 lists names for "i" and
    // "Si" instead of describing Sin. "1+Q" gives only the position, since no name begins with Q.
    const CaretCase cases[] = {
        {u"", 1, u"行1,列1  "},
        {u"1", 2, u"行1,列2  " + kOneBefore},
        {u"壹", 2, u"行1,列2  " + kOneBefore},
        {u"１", 2, u"行1,列2  " + kOneBefore},
        {u"2x", 3, u"行1,列3  " + kTimesBefore},
        {u"'", 2, u"行1,列2  " + kQuoteBefore},
        {u"Sin", 4, u"行1,列4  " + kSinBefore},
        {u"12+sin3", 7, u"行1,列7  " + kSinBefore},  // the caret in the middle of a line
        {u"Sin", 3, u"行1,列3  函数：,INT函数：,SIN"},
        {u"Fix", 4, u"行1,列4  " + kFixBefore},
        {u"PJS", 4, u"行1,列4  " + kPjsBefore},
        {u"Rsd", 4, u"行1,列4  " + kRsdBefore},
        {u"1+Q", 4, u"行1,列4  "},
    };
    for (const auto& c : cases) {
        HintFixture f;
        EXPECT_EQ(f.caretHint(c.line, c.column), c.status) << testing::PrintToString(c.line);
    }
    HintFixture f;
    // The line in the position follows caretLine, here 12.
    EXPECT_EQ(f.caretHint(u"1", 2, 12), u"行12,列2  " + kOneBefore);
}

TEST(HintLine, ListsTheNamesThatBeginWithTheLettersTyped) {
    // A list is the heading 函数： followed by the matching names in upper case, each with a leading
    // comma. "Ss" at column 3 gives one list for "s" and a second for "Ss", while "Hex" at column
    // 2 lists only for "H".
    const CaretCase cases[] = {
        {u"s", 2, u"行1,列2  函数：,SQR,SGN,SIN,SSA,SSB,SPX,SLA,SLB,STX,SSX,SYX"},
        {u"B", 2, u"行1,列2  函数：,BYF,BYT"},
        {u"Hex", 2, u"行1,列2  函数：,HEF,HEX"},
        {u"Ss", 3, u"行1,列3  函数：,SQR,SGN,SIN,SSA,SSB,SPX,SLA,SLB,STX,SSX,SYX函数：,SSA,SSB,SSX"},
        // The constants are one and two letters long: their pieces run on into the list.
        {u"e", 2, u"行1,列2  " + kEBefore + u"函数：,E,P,EXP"},
        {u"pi", 3, u"行1,列3  " + kPiBefore + u"函数：,PI,"},
        {u"3*PI", 5, u"行1,列5  " + kPiBefore + u"函数：,PI,"},
        // The pieces before a caret past the end of the line are empty or short.
        {u"", 2, u"行1,列2  函数：" + kAllNames},
        {u"", 4, u"行1,列4  函数：" + kAllNames + u"函数：" + kAllNames},
        {u"Bi", 4, u"行1,列4  函数：" + kAllNames + u"函数：,INT"},
    };
    // For "Bi" at column 4, the one-character piece lies past the end and lists every name. The
    // two-character piece is "i" and lists INT.
    for (const auto& c : cases) {
        HintFixture f;
        EXPECT_EQ(f.caretHint(c.line, c.column), c.status) << testing::PrintToString(c.line);
    }
}

TEST(HintLine, UserFormulaNamesShowTheirDescriptions) {
    struct Case {
        std::u16string extraFormula;  // added after the ten defaults; empty for none
        std::u16string line;
        std::u16string status;
    };
    // Names match without regard to case, so "ssa" finds the default Ssa entry. The Syx hint names
    // Ssa because the description is shown as stored, not built from the name.
    const Case cases[] = {
        {u"", u"ssa", u"行1,列4  计算三角形面积，Ssa(底,高)"},
        {u"", u"2+Cyc", u"行1,列6  计算圆周长，Cyc(半径)"},
        {u"", u"Syx", u"行1,列4  计算圆形面积，Ssa(半径)"},
        {u"Ssaa+b|mine", u"Ssa", u"行1,列4  计算三角形面积，Ssa(底,高)"},  // the first match wins
        {u"Sin2*a|mine", u"Sin", u"行1,列4  " + kSinBefore},             // a built-in name wins
        {u"Qrsa|b|c", u"Qrs", u"行1,列4  b|c"},                           // after the first "|"
        {u"Abc1+2", u"Abc", u"行1,列4  "},                                // no "|": no description
    };
    for (const auto& c : cases) {
        HintFixture f;
        if (!c.extraFormula.empty()) f.addFormula(c.extraFormula);
        // The caret goes one past the line's end, so the line's last three characters are the
        // piece that is looked up.
        EXPECT_EQ(f.caretHint(c.line, static_cast<int>(c.line.size()) + 1), c.status)
            << testing::PrintToString(c.line);
    }
}

TEST(HintLine, KnowsTheBookkeepingNamesUnlessAFormulaAlreadyBearsThem) {
    const CaretCase cases[] = {
        {u"Rmb", 4, u"行1,列4  " + kRmbBefore},
        {u"1+pjr", 6, u"行1,列6  " + kPjrBefore},
        {u"R", 2, u"行1,列2  函数：,RSD,RMB"},
        {u"RM", 3, u"行1,列3  函数：,MIS,MXS函数：,RMB"},
        {u"PJ", 3, u"行1,列3  函数：,PJS,PJR"},
    };
    for (const auto& c : cases) {
        HintFixture f;
        EXPECT_EQ(f.caretHint(c.line, c.column), c.status) << testing::PrintToString(c.line);
    }
    // With no formula bearing the name, selecting "rmb" shows the long built-in description.
    HintFixture plain;
    EXPECT_EQ(plain.selectionHint({u"rmb"}, 1, 1, 4, 1),
              u"3个字符，人民币大写金额，按票据的规定写出金额的大写，格式：Rmb金额");
    // A formula stored as Rmb before RMB was built in keeps its description.
    HintFixture f;
    // The selected "RMB" still finds the formula named Rmb, so this lookup also ignores case. Pjr
    // keeps its built-in description.
    f.addFormula(u"Rmba*2|两倍，Rmb(x)");
    EXPECT_EQ(f.caretHint(u"Rmb", 4), u"行1,列4  两倍，Rmb(x)");
    EXPECT_EQ(f.caretHint(u"Pjr", 4), u"行1,列4  " + kPjrBefore);
    EXPECT_EQ(f.selectionHint({u"RMB"}, 1, 1, 4, 1), u"3个字符，两倍，Rmb(x)");
}

TEST(HintLine, AFormulaWithoutANameNeverMatchesAnEmptyPiece) {
    HintFixture f;
    // The added entry is empty, so its name is empty too. An empty line with the caret at column 4
    // gives empty pieces, and the hint must still open with the name list, not with that entry's
    // description.
    f.addFormula(u"");
    const std::u16string status = f.caretHint(u"", 4);
    EXPECT_EQ(status.substr(0, 10), u"行1,列4  函数：");
}

TEST(HintLine, ALoneSurrogateBeforeTheCaretIsHarmless) {
    HintFixture f;
    // 0xD800 alone is half of a surrogate pair; the expected hint is only the position, with no
    // description or list.
    EXPECT_EQ(f.caretHint(std::u16string(1, char16_t{0xD800}), 2), u"行1,列2  ");
}

TEST(HintLine, ASelectionShowsItsLengthAndTheSelectedToken) {
    struct Case {
        std::vector<std::u16string> lines;
        int startColumn, startLine, endColumn, endLine;
        std::u16string status;
    };
    // The count is the number of selected characters plus two per line break, so "ab" and "cd"
    // give 2 + 2 + 2 = 6. A selection of exactly one name gets the selected description, longer
    // than the caret one for Sin, Fix, Pjs and Rsd. "12" and "Sin2" match nothing and give only
    // the count, and start equal to end counts 0.
    const Case cases[] = {
        {{u"Sin"}, 1, 1, 4, 1, u"3个字符，" + kSinSelected},
        {{u"2*sin3"}, 3, 1, 6, 1, u"3个字符，" + kSinSelected},
        {{u"fix"}, 1, 1, 4, 1, u"3个字符，" + kFixSelected},
        {{u"Pjs"}, 1, 1, 4, 1, u"3个字符，" + kPjsSelected},
        {{u"rsd"}, 1, 1, 4, 1, u"3个字符，" + kRsdSelected},
        {{u"1"}, 1, 1, 2, 1, u"1个字符，" + kOneBefore},
        {{u"Pi"}, 1, 1, 3, 1, u"2个字符，" + kPiBefore},
        {{u"E"}, 1, 1, 2, 1, u"1个字符，" + kEBefore},
        {{u"ssx"}, 1, 1, 4, 1, u"3个字符，计算扇形面积，Ssx(角,半径)"},
        {{u"12"}, 1, 1, 3, 1, u"2个字符，"},
        {{u"Sin2"}, 1, 1, 5, 1, u"4个字符，"},
        {{u"Sin"}, 2, 1, 2, 1, u"0个字符，"},
        {{u"ab", u"cd"}, 1, 1, 3, 2, u"6个字符，"},  // the line break counts as CR LF
    };
    for (const auto& c : cases) {
        HintFixture f;
        EXPECT_EQ(f.selectionHint(c.lines, c.startColumn, c.startLine, c.endColumn, c.endLine),
                  c.status)
            << testing::PrintToString(c.lines[0]);
    }
}

}  // namespace
}  // namespace lz
