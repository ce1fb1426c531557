// The user formula page: the working copy, selecting and editing, and the
// checks and messages of adding, renaming and deleting.
#include <gtest/gtest.h>

#include "engine/formulas.h"
#include "model/formula_manager.h"

namespace lz::testing {
namespace {

using Kind = FormulaMessage::Kind;

// Tests FormulaManager's working copy of a FormulaStore. Entry 0 holds the count as text, and each
// later entry holds a three-character name, the formula, "|" and a description. Page ties the
// manager to a changed flag and loads a store, the defaults unless one is given. select takes a
// list index, which is one below the store index. add and rename return nothing on success or an
// empty answer, and an error or exists message otherwise. Successful edits set the flag; refusals
// leave it clear.
std::u16string numberText(int n) {
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

// changed is declared before manager, so it is already constructed when the manager is bound to
// it.
struct Page {
    bool changed = false;
    FormulaManager manager{changed};
    explicit Page(const FormulaStore& store = defaultFormulas()) { manager.load(store); }
};

// Entry i is F, the last two digits of 100 + i, then "a|": i 1 gives "F01a|" and i 199 gives
// "F99a|".
FormulaStore storeWith(int count) {
    FormulaStore store;
    store[0] = numberText(count);
    for (int i = 1; i <= count; ++i) store[static_cast<std::size_t>(i)] = u"F" + numberText(100 + i).substr(1) + u"a|";
    return store;
}

TEST(FormulaManager, LoadsTheNamesAndSelectingShowsTheParts) {
    Page p;
    // Ten default entries are listed. Nothing is selected at first, so the boxes are not editable.
    EXPECT_EQ(p.manager.names().size(), 10u);
    EXPECT_EQ(p.manager.names()[0], u"Ssa");
    EXPECT_EQ(p.manager.names()[9], u"Syx");
    EXPECT_FALSE(p.manager.editable());
    // List index 6 shows store entry 7, split into its formula and the description after the first
    // "|".
    p.manager.select(6);
    EXPECT_TRUE(p.manager.editable());
    EXPECT_EQ(p.manager.formulaText(), u"2*pi*a");
    EXPECT_EQ(p.manager.descriptionText(), u"计算圆周长，Cyc(半径)");
    EXPECT_FALSE(p.changed);

    // Entries beyond the count are not listed; a count above 200 is 200.
    FormulaStore store = defaultFormulas();
    // A count of " 3.4" lists three entries, and a count that is not a number lists none.
    store[0] = u" 3.4";
    Page three(store);
    EXPECT_EQ(three.manager.names().size(), 3u);
    store[0] = u"x";
    EXPECT_TRUE(Page(store).manager.names().empty());
}

TEST(FormulaManager, EditingWritesTheSelectedEntryWhole) {
    Page p;
    p.manager.editFormula(u"a*3");  // nothing selected: nothing happens
    EXPECT_FALSE(p.changed);
    EXPECT_EQ(p.manager.workingFormulas(), defaultFormulas());
    p.manager.select(2);
    // An edit rewrites the whole entry as the name, the new formula, "|" and the kept description;
    // list index 2 is store entry 3.
    p.manager.editFormula(u"a*b*2");
    EXPECT_TRUE(p.changed);
    EXPECT_EQ(p.manager.workingFormulas()[3], u"Spxa*b*2|计算平行四边形面积，Spx(底,高)");
    p.manager.editDescription(u"双倍");
    EXPECT_EQ(p.manager.workingFormulas()[3], u"Spxa*b*2|双倍");
    // A "|" typed into the formula box stands as typed.
    p.manager.editFormula(u"a|b");
    EXPECT_EQ(p.manager.workingFormulas()[3], u"Spxa|b|双倍");
}

TEST(FormulaManager, AddChecksTheNameAndTellsWhy) {
    struct Case {
        std::u16string answer;
        std::optional<FormulaMessage> message;
        std::u16string added;  // the new entry, empty when refused
    };
    // An empty answer cancels with no message. Other answers are trimmed, so all spaces gives an
    // empty name in the length message. A name must be exactly three UTF-16 units: one emoji is
    // two and fails on length, while "a" plus an emoji is three and fails on storable characters.
    // Existing names match with case, so "ssa" is added beside "Ssa".
    const Case cases[] = {
        {u"", std::nullopt, u""},
        {u"sin", FormulaMessage{Kind::Error, u"sin\r\n你输入的名字是标准的函数"}, u""},
        {u"Sqr", FormulaMessage{Kind::Error, u"Sqr\r\n你输入的名字是标准的函数"}, u""},
        {u"rmb", FormulaMessage{Kind::Error, u"rmb\r\n你输入的名字是标准的函数"}, u""},
        {u"Pjr", FormulaMessage{Kind::Error, u"Pjr\r\n你输入的名字是标准的函数"}, u""},
        {u"pi", FormulaMessage{Kind::Error, u"pi\r\n名字的长度只允许3个字符"}, u""},
        {u"Ss", FormulaMessage{Kind::Error, u"Ss\r\n名字的长度只允许3个字符"}, u""},
        {u"   ", FormulaMessage{Kind::Error, u"\r\n名字的长度只允许3个字符"}, u""},
        {u"内容", FormulaMessage{Kind::Error, u"内容\r\n名字的长度只允许3个字符"}, u""},
        {u"Abcd", FormulaMessage{Kind::Error, u"Abcd\r\n名字的长度只允许3个字符"}, u""},
        {u" Abc  ", std::nullopt, u"Abc|"},
        {u"ssa", std::nullopt, u"ssa|"},  // names differ in case
        {u"a+b", std::nullopt, u"a+b|"},
        {u"三角形", std::nullopt, u"三角形|"},
        {u"123", std::nullopt, u"123|"},
        // Characters the state file cannot keep; one beyond the BMP counts as two.
        {u"a한b", FormulaMessage{Kind::Error, u"a한b\r\n名字含有不能保存的字符"}, u""},
        {u"a😀", FormulaMessage{Kind::Error, u"a😀\r\n名字含有不能保存的字符"}, u""},
        {u"😀", FormulaMessage{Kind::Error, u"😀\r\n名字的长度只允许3个字符"}, u""},
        {u"Ssa", FormulaMessage{Kind::Exists, u"“Ssa ”已存在,请用其它名字"}, u""},
    };
    // A refused add leaves ten names, entry 11 empty, the count at 10 and the flag clear. An
    // accepted one writes the name and "|" to entry 11, raises the count to 11 and selects index
    // 10 with an empty formula box.
    for (const auto& c : cases) {
        Page p;
        const auto message = p.manager.add(c.answer);
        EXPECT_EQ(message, c.message) << std::string(c.answer.begin(), c.answer.end());
        if (c.added.empty()) {
            EXPECT_EQ(p.manager.names().size(), 10u);
            EXPECT_EQ(p.manager.workingFormulas()[11], u"");
            EXPECT_EQ(p.manager.workingFormulas()[0], u"10");
            EXPECT_FALSE(p.changed);
            continue;
        }
        EXPECT_EQ(p.manager.workingFormulas()[11], c.added);
        EXPECT_EQ(p.manager.workingFormulas()[0], u"11");
        EXPECT_EQ(p.manager.names().back(), c.added.substr(0, 3));
        EXPECT_EQ(p.manager.selected(), 10);
        EXPECT_TRUE(p.manager.editable());
        EXPECT_EQ(p.manager.formulaText(), u"");
        EXPECT_TRUE(p.changed);
    }
}

TEST(FormulaManager, AnExistingNameIsSelectedInsteadOfAdded) {
    Page p;
    // Adding an existing name returns the exists message and also moves the selection from index 4
    // to that entry, index 5.
    p.manager.select(4);
    EXPECT_EQ(p.manager.add(u"Stx")->kind, Kind::Exists);
    EXPECT_EQ(p.manager.selected(), 5);
    EXPECT_EQ(p.manager.formulaText(), u"(a+b)*c/2");
}

TEST(FormulaManager, TwoHundredIsTheMost) {
    // At 200 entries the limit is reported before any name check, since "x" gets the limit message
    // and not the length one. At 199, one more fits into entry 200.
    Page full(storeWith(200));
    EXPECT_EQ(full.manager.add(u"Abc"), (FormulaMessage{Kind::Error, u"Abc\r\n自定函数已有200个"}));
    EXPECT_EQ(full.manager.add(u"x"), (FormulaMessage{Kind::Error, u"x\r\n自定函数已有200个"}));
    EXPECT_EQ(full.manager.names().size(), 200u);

    Page almost(storeWith(199));
    EXPECT_EQ(almost.manager.add(u"Abc"), std::nullopt);
    EXPECT_EQ(almost.manager.workingFormulas()[200], u"Abc|");
    EXPECT_EQ(almost.manager.workingFormulas()[0], u"200");
    EXPECT_EQ(formulaCount(almost.manager.workingFormulas()), 200);
}

TEST(FormulaManager, RenameReplacesTheNameOnly) {
    struct Case {
        std::u16string answer;
        std::optional<FormulaMessage> message;
        std::u16string entry;  // entry 2 afterwards
        int selected;
    };
    // before is default store entry 2, which is list index 1.
    const std::u16string before = u"Ssba*b*Sin(c*(180/pi))/2|计算三角形面积，Ssb(底,斜边,角)";
    // Rename swaps the first three characters for the trimmed answer and keeps the rest. An empty
    // answer changes nothing, and the entry's own name passes. Another existing name moves the
    // selection to that entry (index 0 for Ssa), and other answers get the same messages as add.
    const Case cases[] = {
        {u"", std::nullopt, before, 1},
        {u" Xyz ", std::nullopt, u"Xyza*b*Sin(c*(180/pi))/2|计算三角形面积，Ssb(底,斜边,角)", 1},
        {u"Ssb", std::nullopt, before, 1},  // the same name passes
        {u"ssa", std::nullopt, u"ssaa*b*Sin(c*(180/pi))/2|计算三角形面积，Ssb(底,斜边,角)", 1},
        {u"Ssa", FormulaMessage{Kind::Exists, u"“Ssa ”已存在,请用其它名字"}, before, 0},
        {u"Cos", FormulaMessage{Kind::Error, u"Cos\r\n你输入的名字是标准的函数"}, before, 1},
        {u"ab", FormulaMessage{Kind::Error, u"ab\r\n名字的长度只允许3个字符"}, before, 1},
        {u"a한b", FormulaMessage{Kind::Error, u"a한b\r\n名字含有不能保存的字符"}, before, 1},
    };
    for (const auto& c : cases) {
        Page p;
        p.manager.select(1);
        EXPECT_EQ(p.manager.rename(c.answer), c.message) << std::string(c.answer.begin(), c.answer.end());
        EXPECT_EQ(p.manager.workingFormulas()[2], c.entry);
        EXPECT_EQ(p.manager.names()[1], c.entry.substr(0, 3));
        EXPECT_EQ(p.manager.selected(), c.selected);
        // Renaming counts as a change even to the same name; a refusal does not.
        EXPECT_EQ(p.changed, !c.answer.empty() && !c.message);
    }
    // With nothing selected, rename returns no message and leaves the store equal to the defaults.
    Page none;
    EXPECT_EQ(none.manager.rename(u"Abc"), std::nullopt);
    EXPECT_EQ(none.manager.workingFormulas(), defaultFormulas());
}

TEST(FormulaManager, AFormulaStoredAsRmbStaysEditableAndKeepsItsName) {
    FormulaStore store = defaultFormulas();
    store[0] = u"11";
    // Store entry 11 bears the name Rmb, which add refuses as built in.
    store[11] = u"Rmba*2|两倍";
    Page p(store);
    p.manager.select(10);
    EXPECT_TRUE(p.manager.editable());
    // Renaming this entry to Rmb or RMB passes and rewrites its name, while Pjr is still refused.
    // The same Rmb answer on index 0 gets the built-in message.
    EXPECT_EQ(p.manager.rename(u"Rmb"), std::nullopt);
    EXPECT_EQ(p.manager.rename(u"RMB"), std::nullopt);
    EXPECT_EQ(p.manager.workingFormulas()[11], u"RMBa*2|两倍");
    EXPECT_EQ(p.manager.rename(u"Pjr"), (FormulaMessage{Kind::Error, u"Pjr\r\n你输入的名字是标准的函数"}));
    p.manager.select(0);
    EXPECT_EQ(p.manager.rename(u"Rmb"), (FormulaMessage{Kind::Error, u"Rmb\r\n你输入的名字是标准的函数"}));
}

TEST(FormulaManager, DeleteMovesTheLaterEntriesUp) {
    FormulaStore store = defaultFormulas();
    // With the count at 3 only three entries are listed, though store entries 4 to 10 stay in
    // place.
    store[0] = u"3";
    Page p(store);
    p.manager.remove();  // nothing selected
    EXPECT_FALSE(p.changed);
    p.manager.select(0);
    // Deleting index 0 moves store entries 2 to 200 down by one, lowers the count to 2, empties
    // entry 200 and sets the selection to -1.
    p.manager.remove();
    EXPECT_TRUE(p.changed);
    EXPECT_EQ(p.manager.names(), (std::vector<std::u16string>{u"Ssb", u"Spx"}));
    EXPECT_EQ(p.manager.selected(), -1);
    EXPECT_FALSE(p.manager.editable());
    EXPECT_EQ(p.manager.formulaText(), u"a*b/2");  // the boxes keep showing their texts
    const FormulaStore& w = p.manager.workingFormulas();
    EXPECT_EQ(w[0], u"2");
    EXPECT_EQ(w[1], defaultFormulas()[2]);
    EXPECT_EQ(w[9], defaultFormulas()[10]);
    EXPECT_EQ(w[200], u"");
    p.manager.select(0);
    EXPECT_EQ(p.manager.formulaText(), u"a*b*Sin(c*(180/pi))/2");

    // The last of 200 goes, and a new one takes its place.
    Page full(storeWith(200));
    // Deleting the last of 200 empties entry 200, so the next add fits there again.
    full.manager.select(199);
    full.manager.remove();
    EXPECT_EQ(full.manager.workingFormulas()[200], u"");
    EXPECT_EQ(full.manager.add(u"New"), std::nullopt);
    EXPECT_EQ(full.manager.workingFormulas()[200], u"New|");
}

}  // namespace
}  // namespace lz::testing
