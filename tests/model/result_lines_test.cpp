// Result lines: which lines are, which are stale, what recalculating writes,
// and what a line being typed shows before Enter.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/result_lines.h"
#include "model/state_defaults.h"

namespace lz::testing {
namespace {

using namespace std::chrono_literals;

ResultSettings plainSettings() { return {24, false, false, false}; }

// Each call builds a fresh EnterResults from the current formulas and settings, so changes made
// between calls are seen. Each run gets a 10 s budget.
struct Sheet {
    std::vector<std::u16string> lines;
    FormulaStore formulas = defaultFormulas();
    ResultSettings settings = plainSettings();

    std::vector<int> stale() {
        EnterResults results(formulas, settings);
        StoppableRun run(nullProgress(), 10s);
        return staleResultLines(lines, results, run).value();
    }
    std::vector<int> recalculate() {
        EnterResults results(formulas, settings);
        StoppableRun run(nullProgress(), 10s);
        return recalculateLines(lines, results, run).changed;
    }
};

// A result line needs something other than blanks before its first "=". After it must come what
// Enter writes: a number with any group marks in their places, an error text, or the text of Rmb,
// Pjr or Dad. Notes, misplaced marks as in "1,23", a second "=", and the texts of Hex and Rsd do
// not count.
TEST(ResultLines, AreLinesWithSomethingEnterWritesAfterTheFirstEquals) {
    const struct {
        std::u16string_view line;
        bool isResultLine;
    } cases[] = {
        {u"3+5*2=13", true},
        {u"10/3=3.", true},                         // no decimals kept
        {u"x=-1,234,567.123,4", true},              // grouped by three
        {u"x=123'4567.1234'567", true},             // grouped by four
        {u"1/0=错误：除数不能为零", true},
        {u"(3=括号错误", true},
        {u"Rmb-12.5=负壹拾贰元伍角", true},
        {u"Pjr2026,1,15=贰零贰陆年零壹月壹拾伍日", true},
        {u"Dad2024,1,1,30=2024,01,31", true},
        {u"a=b", false},                            // a note
        {u"a=1,23", false},                         // not where grouping puts marks
        {u"=13", false},                            // nothing before the "="
        {u"  =13", false},
        {u"13", false},
        {u"Hex255=FF", false},                      // text, like a note
        {u"3+5==8", false},
        {u"Rsd1,2,3,4=共有44种解法，如下：", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultEquals(c.line).has_value(), c.isResultLine) << std::string(c.line.begin(), c.line.end());
    }
}

TEST(ResultLines, StaleWhenTheExpressionWasEdited) {
    Sheet sheet{{u"1200=1200", u"530.5=350.5", u"合计=1550.5", u"", u"1+1=2"}};
    EXPECT_EQ(sheet.stale(), (std::vector<int>{1, 2}));
}

// With 0 decimals, 10/4 no longer shows 2.5. With thousand grouping, only 1234000 changes its
// text.
TEST(ResultLines, StaleWhenASettingChanges) {
    Sheet sheet{{u"10/4=2.5", u"1234*1000=1234000", u"2=2"}};
    EXPECT_TRUE(sheet.stale().empty());
    sheet.settings.decimals = 0;
    EXPECT_EQ(sheet.stale(), (std::vector<int>{0}));
    sheet.settings = plainSettings();
    sheet.settings.groupThousands = true;
    EXPECT_EQ(sheet.stale(), (std::vector<int>{1}));
    // Only the first line of a copied result is on the line; its copy below is the user's.
    sheet.settings = plainSettings();
    sheet.settings.copyResult = true;
    EXPECT_TRUE(sheet.stale().empty());
}

// The default Ssa gives 6 for 3,4. Redefined as a*b it gives 12, which makes the line stale.
TEST(ResultLines, StaleWhenAFormulaChanges) {
    Sheet sheet{{u"Ssa3,4=6"}};
    EXPECT_TRUE(sheet.stale().empty());
    sheet.formulas[1] = u"Ssaa*b|计算三角形面积";
    EXPECT_EQ(sheet.stale(), (std::vector<int>{0}));
}

// The two answer lines would evaluate to 24, yet neither is marked.
TEST(ResultLines, LeavesNotesAndTheTwentyFourPointAnswerAlone) {
    Sheet sheet{{u"单价=10", u"a=b", u"Rsd1,1,1,8=共有2种解法，如下：", u"(1+1+1)×8=25", u"8×(1+1+1)=23",
                 u"9=9"}};
    // 单价 evaluates to text: the line is stale, but the answer's lines are not looked at.
    EXPECT_EQ(sheet.stale(), (std::vector<int>{0}));
}

// The pass runs top to bottom, so 合计 sums the corrected 530.5 and writes 1730.5. It returns the
// indices it changed, and a second pass changes nothing.
TEST(Recalculate, WritesWhatEnterWritesTopToBottomSoThatTotalsSeeTheNewValues) {
    Sheet sheet{{u"1200=1200", u"530.5=350.5", u"合计=1550.5", u"单价=10", u"1+1=2 "}};
    EXPECT_EQ(sheet.stale(), (std::vector<int>{1, 2, 3}));  // "2 " is no result
    EXPECT_EQ(sheet.recalculate(), (std::vector<int>{1, 2}));
    EXPECT_EQ(sheet.lines, (std::vector<std::u16string>{u"1200=1200", u"530.5=530.5", u"合计=1730.5", u"单价=10",
                                                          u"1+1=2 "}));
    EXPECT_TRUE(sheet.recalculate().empty());
    EXPECT_EQ(sheet.stale(), (std::vector<int>{3}));  // left as it is, still marked
}

// Only the text after "=" is replaced, so the blanks around " 2*3 " stay.
TEST(Recalculate, WritesErrorsAndGroupsAsEnterDoes) {
    Sheet sheet{{u"1/0=1", u"1234567*1=1234567", u" 2*3 =7"}};
    sheet.settings.groupThousands = true;
    sheet.recalculate();
    EXPECT_EQ(sheet.lines, (std::vector<std::u16string>{u"1/0=错误：除数不能为零", u"1234567*1=1,234,567",
                                                          u" 2*3 =6"}));
}

// An evaluation that only ends when its progress says stop, as a long power does.
int endlessRuns = 0;
// Any other expression yields "2". "endless" counts its runs and loops until progress.step returns
// true.
std::u16string endlessUnlessStopped(std::u16string_view expression, PowerProgress& progress) {
    if (expression != u"endless") return u"2";
    ++endlessRuns;
    progress.begin(u"", 1, 2, true);
    while (!progress.step(1)) std::this_thread::yield();
    progress.close();
    return u"错误：用户终止";
}

// A 0 ms budget gives up the power at once. The second call with the same expression returns
// kGivenUpResult without running it again.
TEST(StoppableRun, GivesUpALongPowerOnItsBudgetAndRemembersThat) {
    EnterResults results(defaultFormulas(), plainSettings());
    StoppableRun run(nullProgress(), 0ms);
    EXPECT_EQ(results.shownResult(u"7^-9999", {}, run), std::u16string(kGivenUpResult));
    EXPECT_EQ(run.stop(), StoppableRun::Stop::givenUp);

    endlessRuns = 0;
    EnterResults endless(defaultFormulas(), plainSettings(), endlessUnlessStopped);
    StoppableRun briefly(nullProgress(), 20ms);
    EXPECT_EQ(endless.shownResult(u"endless", {}, briefly), std::u16string(kGivenUpResult));
    EXPECT_EQ(endless.shownResult(u"endless", {}, briefly), std::u16string(kGivenUpResult));
    EXPECT_EQ(endlessRuns, 1);  // remembered: not run again
}

// Another thread sets the flag after 50 ms. A cancelled expression is not remembered, so the
// second call runs it again, and endlessRuns reaches 2.
TEST(StoppableRun, ACancelledRunKnowsNothingAndIsNotRemembered) {
    endlessRuns = 0;
    EnterResults results(defaultFormulas(), plainSettings(), endlessUnlessStopped);
    std::atomic<bool> cancel = false;
    StoppableRun run(nullProgress(), std::chrono::hours(1), &cancel);
    std::thread canceller([&] {
        std::this_thread::sleep_for(50ms);
        cancel = true;
    });
    EXPECT_EQ(results.shownResult(u"endless", {}, run), std::nullopt);  // ends only when cancelled
    canceller.join();
    EXPECT_EQ(run.stop(), StoppableRun::Stop::cancelled);
    EXPECT_EQ(results.shownResult(u"endless", {}, run), std::nullopt);
    EXPECT_EQ(endlessRuns, 2);
}

class StoppingProgress : public PowerProgress {
public:
    void begin(std::u16string_view, int, int, bool) override {}
    // Returns true at the first step, as if the user pressed stop straight away.
    bool step(int) override { return true; }
    void close() override {}
};

TEST(Recalculate, StopsWhereTheUserStopsALongPower) {
    Sheet sheet{{u"2=3", u"1.5^300=1", u"4=5"}};
    EnterResults results(sheet.formulas, sheet.settings);
    StoppingProgress user;
    StoppableRun run(user, std::chrono::hours(1));
    const SheetPass pass = recalculateLines(sheet.lines, results, run);
    EXPECT_EQ(pass.changed, (std::vector<int>{0}));
    EXPECT_FALSE(pass.complete);
    EXPECT_EQ(sheet.lines, (std::vector<std::u16string>{u"2=2", u"1.5^300=1", u"4=5"}));
}

struct PreviewCase {
    std::u16string_view line;
    std::optional<std::u16string_view> shown;
};

// A preview shows "=" and the result for numbers and for the texts of Hex, Rsd and Rmb. It shows
// nothing for error texts, leftover text, a bare name that takes parameters, a blank line, or a
// line already holding "=". Sin30 gives the sine of 30 radians.
TEST(Preview, ShowsWhatEnterWouldWriteOnlyForAResult) {
    const PreviewCase cases[] = {
        {u"3+5*2", u"=13"},
        {u" 1/3 ", u"=0.333333333333333333333333"},
        {u"Hex255", u"=FF"},
        {u"Rsd1,2,3,4", u"=共有44种解法，如下："},
        {u"Rmb12", u"=壹拾贰元整"},
        {u"3+", std::nullopt},     // still being typed: an error text
        {u"abc", std::nullopt},    // text left over
        {u"Sin", std::nullopt},    // Enter opens the parameter dialog
        {u"Ssa", std::nullopt},
        {u"Sin30", u"=-0.988031624092862"},
        {u"   ", std::nullopt},
        {u"1=1", std::nullopt},    // holds "="
    };
    for (const auto& c : cases) {
        StateRecord record = defaultStateRecord(800, 600);
        record.lines[0] = c.line;
        record.caretLine = 1;
        record.caretColumn = static_cast<std::int32_t>(c.line.size()) + 1;
        std::optional<std::u16string> shown;
        if (const auto expression = previewExpression(record)) {
            EnterResults results(record.formulas, resultSettingsOf(record));
            StoppableRun run(nullProgress(), 50ms);
            shown = previewOf(*expression, {}, results, run);
        }
        EXPECT_EQ(shown, c.shown) << std::string(c.line.begin(), c.line.end());
    }
}

// Columns count from 1. For "1+2", column 3 is inside the text, 4 is just past it, and 9 is beyond
// it. Any selection turns the preview off.
TEST(Preview, OnlyWithTheCaretAtOrBeyondTheEndAndNothingSelected) {
    StateRecord record = defaultStateRecord(800, 600);
    record.lines[0] = u"1+2";
    record.caretLine = 1;
    record.caretColumn = 3;
    EXPECT_FALSE(previewExpression(record));
    record.caretColumn = 4;
    EXPECT_EQ(previewExpression(record), u"1+2");
    record.caretColumn = 9;
    EXPECT_EQ(previewExpression(record), u"1+2");
    record.selStartLine = record.selEndLine = 1;
    record.selStartColumn = 1;
    record.selEndColumn = 2;
    EXPECT_FALSE(previewExpression(record));
}

// The lines above are passed in, so 合计 gives 1200 + 530.5 = 1730.5.
TEST(Preview, OfATotalAddsTheBlockAbove) {
    const std::vector<std::u16string> above = {u"1200=1200", u"530.5=530.5"};
    EnterResults results(defaultFormulas(), plainSettings());
    StoppableRun run(nullProgress(), 1s);
    EXPECT_EQ(previewOf(u"合计", above, results, run), u"=1730.5");
}

}  // namespace
}  // namespace lz::testing
