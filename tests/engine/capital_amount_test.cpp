#include "engine/capital_amount.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/dates.h"
#include "engine/text.h"
#include "expect_evaluation.h"

namespace lz {
namespace {

struct AmountCase {
    const char* amount;
    const char* expected;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.amount; }

class AmountInCapitals : public testing::TestWithParam<AmountCase> {};
TEST_P(AmountInCapitals, GivesTheText) {
    EXPECT_EQ(toUtf8(amountInCapitals(fromUtf8(GetParam().amount))), GetParam().expected);
}

// The rules' own examples and the cases where two forms are allowed.
INSTANTIATE_TEST_SUITE_P(BillRules, AmountInCapitals, testing::Values(
    AmountCase{"1409.50", "壹仟肆佰零玖元伍角"},
    AmountCase{"6007.14", "陆仟零柒元壹角肆分"},
    AmountCase{"1680.32", "壹仟陆佰捌拾元零叁角贰分"},
    AmountCase{"107000.53", "壹拾万柒仟元零伍角叁分"},
    AmountCase{"16409.02", "壹万陆仟肆佰零玖元零贰分"},
    AmountCase{"325.04", "叁佰贰拾伍元零肆分"},
    AmountCase{"100", "壹佰元整"},
    AmountCase{"0", "零元整"},
    AmountCase{"0.5", "伍角"},
    AmountCase{"0.05", "伍分"},
    AmountCase{"100000001", "壹亿零壹元整"},
    AmountCase{"1001000000", "壹拾亿零壹佰万元整"},
    AmountCase{"1,234.567", "壹仟贰佰叁拾肆元伍角柒分"},
    AmountCase{"-20", "负贰拾元整"},
    AmountCase{"1000000000000", "壹万亿元整"},
    AmountCase{"1000100000000", "壹万零壹亿元整"},
    AmountCase{"100700", "壹拾万零柒佰元整"},
    AmountCase{"107000", "壹拾万柒仟元整"},
    AmountCase{"10", "壹拾元整"},
    AmountCase{"100000", "壹拾万元整"},
    AmountCase{"1000010000000", "壹万亿零壹仟万元整"},  // a zero 亿 section is one 零
    AmountCase{"1000000000001", "壹万亿零壹元整"},
    AmountCase{"100001000", "壹亿零壹仟元整"},
    AmountCase{"1000010000", "壹拾亿零壹万元整"},
    AmountCase{"100010000", "壹亿零壹万元整"},
    AmountCase{"110000000", "壹亿壹仟万元整"},
    AmountCase{"12345678901234.56", "壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万壹仟贰佰叁拾肆元伍角陆分"},
    AmountCase{"1680.02", "壹仟陆佰捌拾元零贰分"},  // one 零 for the zero 元 and 角
    AmountCase{"10000.5", "壹万元零伍角"},
    AmountCase{"0.55", "伍角伍分"},
    AmountCase{"1.5", "壹元伍角"}));

INSTANTIATE_TEST_SUITE_P(Reading, AmountInCapitals, testing::Values(
    AmountCase{"1,234,567", "壹佰贰拾叁万肆仟伍佰陆拾柒元整"},
    AmountCase{"1.234,5", "壹元贰角叁分"},  // grouped as results are shown
    AmountCase{"1'0000.5", "壹万元零伍角"},  // ten-thousands marks are dropped
    AmountCase{"001.50", "壹元伍角"},
    AmountCase{".5", "伍角"},
    AmountCase{"5.", "伍元整"},
    AmountCase{"0.005", "壹分"},  // half up
    AmountCase{"0.0049999", "零元整"},
    AmountCase{"9.995", "壹拾元整"},  // the carry runs into the yuan
    AmountCase{"-0.004", "零元整"},  // no 负 before nothing
    AmountCase{"-0.005", "负壹分"},
    AmountCase{"9999999999999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    AmountCase{"00000000009999999999999999", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"},
    AmountCase{"9999999999999999.995", "Rmb 错误溢出"},
    AmountCase{"10000000000000000", "Rmb 错误溢出"},
    AmountCase{"-10000000000000000", "Rmb 错误溢出"},
    AmountCase{"", "Rmb 参数错误"},
    AmountCase{"-", "Rmb 参数错误"},
    AmountCase{".", "Rmb 参数错误"},
    AmountCase{"1200,50", "Rmb 参数错误"},  // not 120050
    AmountCase{"1,00", "Rmb 参数错误"},
    AmountCase{"1234,567", "Rmb 参数错误"},
    AmountCase{",123", "Rmb 参数错误"},
    AmountCase{"1,234,", "Rmb 参数错误"},
    AmountCase{"1.23,45", "Rmb 参数错误"},
    AmountCase{"1.2.3", "Rmb 参数错误"},
    AmountCase{"1-2", "Rmb 参数错误"}));

struct DateCase {
    const char* arguments;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.arguments; }

class BillDate : public testing::TestWithParam<DateCase> {};
TEST_P(BillDate, GivesTheText) {
    EXPECT_EQ(toUtf8(billDate(fromUtf8(GetParam().arguments))), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, BillDate, testing::Values(
    DateCase{"2026,1,15", "贰零贰陆年零壹月壹拾伍日"},
    DateCase{"2026,10,20", "贰零贰陆年零壹拾月零贰拾日"},
    DateCase{"2026,2,1", "贰零贰陆年零贰月零壹日"},
    DateCase{"2026,3,10", "贰零贰陆年叁月零壹拾日"},
    DateCase{"2026,9,11", "贰零贰陆年玖月壹拾壹日"},
    DateCase{"2026,11,19", "贰零贰陆年壹拾壹月壹拾玖日"},
    DateCase{"2026,12,21", "贰零贰陆年壹拾贰月贰拾壹日"},
    DateCase{"2026,12,30", "贰零贰陆年壹拾贰月零叁拾日"},
    DateCase{"2026,1,31", "贰零贰陆年零壹月叁拾壹日"},
    DateCase{"2000,02,029", "贰零零零年零贰月贰拾玖日"},  // read as WDA reads it
    DateCase{"24,1,1", "零零贰肆年零壹月零壹日"},
    DateCase{"2026,2,30", "Pjr 参数错误"},
    DateCase{"2023,2,29", "Pjr 参数错误"},
    DateCase{"2026,13,1", "Pjr 参数错误"},
    DateCase{"2026,1,15,3", "Pjr 参数错误"},
    DateCase{"2026,1,", "Pjr 参数错误"},
    DateCase{"2026,1", "Pjr 参数错误"},
    DateCase{"", "Pjr 参数错误"}));

TEST(Bookkeeping, CallsWorkInExpressionsLikeOtherSpecialFunctions) {
    expectEvaluations({
        {u"RMB107000.53", u"壹拾万柒仟元零伍角叁分"},
        {u"rmb(1200*1.13)", u"壹仟叁佰伍拾陆元整"},
        {u"Rmb(-5)", u"负伍元整"},
        {u"ＲＭＢ１２３４。５", u"壹仟贰佰叁拾肆元伍角"},
        {u"Pjr(2026,10,20)", u"贰零贰陆年零壹拾月零贰拾日"},
        {u"RMB5+1", u"加的表达式错误"},  // the value is text
        {u"2*RMB5", u"乘的表达式错误"},
        {u"RMB1200,50", u"Rmb 参数错误"},
        {u"RMB1200,50+1", u"Rmb 参数错误"},  // the error ends the evaluation
        {u"(RMB)", u"Rmb 参数错误"},
        {u"PJR2026,2,30", u"Pjr 参数错误"},
        {u"RMB10^16", u"Rmb 错误溢出"},
        {u"2RMB5", u"2RMB5"},  // no call after a digit
    });
}

// A capital amount or bill date is the line's whole result or there is none:
// a stray character beside it would make a wrong amount that looks right.
TEST(Bookkeeping, AValueWithTextBesideItIsAnArgumentError) {
    expectEvaluations({
        {u"RMB1e20", u"Rmb 参数错误"},
        {u"RMB1.5万", u"Rmb 参数错误"},
        {u"RMB5元", u"Rmb 参数错误"},
        {u"RMB一千", u"Rmb 参数错误"},
        {u"元RMB5", u"元RMB5"},  // no call after a character that is no operator
        {u"(RMB5)元", u"Rmb 参数错误"},  // beside it after a parenthesised call
        {u"(RMB5)(RMB5)", u"Rmb 参数错误"},
        {u"RMB5PJR2026,1,15", u"Rmb 参数错误"},
        {u"PJR2026,1,15日", u"Pjr 参数错误"},
        {u"PJR2026,1,15 PJR2026,1,15", u"Pjr 参数错误"},
        {u"(PJR2026,1,15)年", u"Pjr 参数错误"},
        // Clean expressions around the calls, and blanks at the ends.
        {u"RMB(1200*1.13)", u"壹仟叁佰伍拾陆元整"},
        {u"(RMB(1200*1.13))", u"壹仟叁佰伍拾陆元整"},
        {u"((RMB5))", u"伍元整"},
        {u"(PJR2026,1,15)", u"贰零贰陆年零壹月壹拾伍日"},
        // Errors stay the errors they were.
        {u"RMB5+1", u"加的表达式错误"},
        {u"RMB10^16元", u"Rmb 错误溢出"},
        // Other functions still leave unknown text in place.
        {u"DAD2024,1,31,30元", u"2024,03,01元"},
        {u"HEX255元", u"FF元"},
        {u"SIN1元", u"0.841470984807897元"},
    });
}

TEST(Bookkeeping, AFormulaCallingRmbGivesItsWholeValueOrTheError) {
    FormulaStore store;
    store[0] = u"2";
    store[1] = u"Zfka*1.13|";
    store[2] = u"Dxjrmb(a)|";
    expectEvaluations({{u"Dxj(1000*1.13)", u"壹仟壹佰叁拾元整"}, {u"(Dxj(Zfk1000))", u"壹仟壹佰叁拾元整"}, {u"Dxj5元", u"Rmb 参数错误"}}, store);
}

TEST(Bookkeeping, FormulasStoredUnderTheNewNamesStillWin) {
    FormulaStore store;
    store[0] = u"2";
    store[1] = u"Rmba*2|";
    store[2] = u"pjra+b+c|";
    expectEvaluations({{u"RMB3", u"6"}, {u"Pjr1,2,3", u"6"}, {u"RMB3+Pjr1,2,3", u"12"}}, store);
}

}  // namespace
}  // namespace lz
