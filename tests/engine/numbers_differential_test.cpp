// The GMP paths against the digit-by-digit definitions, on random operands
// and on every power the edge-case lists name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/numbers_fast.h"
#include "engine/numbers_literal.h"
#include "engine/power.h"
#include "engine/power_steps.h"
#include "engine/text.h"
#include "tests/engine/recording_progress.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Builds with the address sanitizer run far fewer random iterations, and kSlowBuild makes later
// tests skip their slowest cases.
constexpr int kRandomPairs = 20'000;
constexpr bool kSlowBuild = true;
#else
constexpr int kRandomPairs = 1'000'000;
constexpr bool kSlowBuild = false;
#endif

// LZCALC_TEST_SEED repeats a failed run.
unsigned testSeed() {
    // A set LZCALC_TEST_SEED is parsed as decimal, and text strtoul cannot read gives seed 0.
    // Otherwise random_device gives a fresh seed, which every failure message prints.
    if (const char* fixed = std::getenv("LZCALC_TEST_SEED")) return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    return std::random_device{}();
}

// Draws all operand text from one Mersenne Twister, so a seed gives the same operands as long as
// the calls come in the same order.
class OperandMaker {
public:
    explicit OperandMaker(unsigned seed) : random_(seed) {}

    int chance() { return pick(0, 99); }
    // Both bounds are inclusive: pick(0, 99) has 100 values, so chance() < 20 holds one time in
    // five.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Mostly short, so that the digit-by-digit division stays affordable.
    std::size_t length() {
        // 97% of lengths are 1 to 15 digits, 2.97% are 16 to 200 and 0.03% are 201 to 2000.
        const int c = pick(0, 9999);
        if (c < 9700) return static_cast<std::size_t>(pick(1, 15));
        if (c < 9997) return static_cast<std::size_t>(pick(16, 200));
        return static_cast<std::size_t>(pick(201, 2000));
    }

    // 1 to 8 digits, with a point and a "-" by the given chances in 100.
    std::u16string shortBase(int pointChance, int signChance) {
        std::u16string x = digits(static_cast<std::size_t>(pick(1, 8)));
        // The insert index runs from 0 to the size, so the point may also come before the first
        // digit or after the last.
        if (chance() < pointChance) x.insert(static_cast<std::size_t>(pick(0, static_cast<int>(x.size()))), 1, u'.');
        if (chance() < signChance) x.insert(0, 1, u'-');
        return x;
    }

    std::u16string digits(std::size_t count) {
        std::u16string s;
        // The shape is drawn once per number. In 15 numbers of 100, each step has a 30% chance to
        // append a run of 1 to 30 nines or zeros, clipped to the digits still missing; otherwise
        // each step appends one random digit.
        const int shape = chance();
        while (s.size() < count) {
            if (shape < 15 && chance() < 30) {
                s.append(std::min<std::size_t>(count - s.size(), static_cast<std::size_t>(pick(1, 30))),
                         chance() < 50 ? u'9' : u'0');  // runs of 9s and 0s
            } else {
                s += static_cast<char16_t>(u'0' + pick(0, 9));
            }
        }
        // Leading zeros are added after the loop, so the result can be up to 4 characters longer
        // than count.
        if (chance() < 10) s.insert(0, static_cast<std::size_t>(pick(1, 4)), u'0');  // leading zeros
        return s;
    }

    std::u16string number() {
        const int special = chance();
        // 2 operands in 100 are 0, and 1 in 100 is -0.000, a negative zero with fraction digits.
        if (special < 2) return u"0";
        if (special < 3) return u"-0.000";
        std::u16string s = digits(length());
        const int point = chance();
        // One draw places the point: 25% leading (.123), 5% trailing (123.), 35% at a random index
        // including either end, and 35% none.
        if (point < 25) s.insert(0, 1, u'.');
        else if (point < 30) s += u'.';
        else if (point < 65) s.insert(static_cast<std::size_t>(pick(0, static_cast<int>(s.size()))), 1, u'.');
        // Trailing zeros are added only after a trailing or randomly placed point, so they can
        // become fraction zeros.
        if (point >= 25 && point < 65 && chance() < 20) s.append(static_cast<std::size_t>(pick(1, 5)), u'0');
        if (chance() < 30) s.insert(0, 1, u'-');
        // 2% of operands get surrounding blanks, which both implementations must read alike.
        if (chance() < 2) s = u"  " + s + u" ";
        return s;
    }

private:
    std::mt19937 random_;
};

std::string shown(const std::u16string& s) {
    const std::string text = lz::toUtf8(s);
    // Long texts are cut to their first 60 and last 40 bytes around their byte length, so a
    // 2000-digit operand does not flood the message.
    return text.size() <= 120 ? text : text.substr(0, 60) + "…(" + std::to_string(text.size()) + ")…" + text.substr(text.size() - 40);
}

TEST(NumbersDifferential, GmpMatchesDigitByDigitOnRandomOperands) {
    const unsigned seed = testSeed();
    OperandMaker maker(seed);
    for (int i = 0; i < kRandomPairs; ++i) {
        const std::u16string a = maker.number();
        std::u16string b = maker.number();
        const auto product = lz::fast::multiplyNumbers(a, b);
        // The fast path must return a value for every operand the maker produces, and its text
        // must equal the reference text exactly.
        ASSERT_TRUE(product.has_value()) << "seed " << seed << ": " << shown(a) << " * " << shown(b);
        const auto literalProduct = lz::literal::multiplyNumbers(a, b);
        ASSERT_EQ(*product, literalProduct) << "seed " << seed << ", pair " << i << ": " << shown(a) << " * "
                                            << shown(b) << "\n gmp " << shown(*product) << "\n literal "
                                            << shown(literalProduct);

        // One dividend in five is a multiple of the divisor, so the quotient is exact.
        const std::u16string dividend = maker.chance() < 20 ? literalProduct : a;
        // b may be 0 or -0.000, so both paths must also agree on the text returned for division by
        // zero.
        const auto quotient = lz::fast::divideNumbers(dividend, b);
        ASSERT_TRUE(quotient.has_value()) << "seed " << seed << ": " << shown(dividend) << " / " << shown(b);
        const auto literalQuotient = lz::literal::divideNumbers(dividend, b);
        ASSERT_EQ(*quotient, literalQuotient) << "seed " << seed << ", pair " << i << ": " << shown(dividend)
                                              << " / " << shown(b) << "\n gmp " << shown(*quotient)
                                              << "\n literal " << shown(literalQuotient);
    }
}

// Sums and differences of short integers in machine words, against the digit
// operations: random pairs, and the edges of 18 digits and of zero results.
TEST(NumbersDifferential, ShortIntegerSumsMatchDigitByDigit) {
    const unsigned seed = testSeed();
    OperandMaker maker(seed);
    // The edges sit at the 18-digit boundary and one step past it, at zero with either sign, and
    // at a padded 007. Every ordered pair of the 11 edges is tried, 121 pairs.
    const std::u16string edges[] = {u"1", u"-1", u"9", u"10", u"999999999999999999", u"-999999999999999999",
                                    u"100000000000000000", u"0", u"-0", u"007", u"1999999999999999999"};
    std::vector<std::pair<std::u16string, std::u16string>> pairs;
    for (const auto& a : edges)
        for (const auto& b : edges) pairs.emplace_back(a, b);
    for (int i = 0; i < (kSlowBuild ? 20'000 : 300'000); ++i) {
        std::u16string a = maker.digits(static_cast<std::size_t>(maker.pick(1, 19)));
        // One pair in ten repeats the same digits, so with the random signs a - a or a + (-a)
        // gives an exact zero.
        std::u16string b = maker.chance() < 10 ? a : maker.digits(static_cast<std::size_t>(maker.pick(1, 19)));
        if (maker.chance() < 40) a.insert(0, 1, u'-');
        if (maker.chance() < 40) b.insert(0, 1, u'-');
        pairs.emplace_back(a, b);
    }
    for (const auto& [a, b] : pairs) {
        ASSERT_EQ(lz::addNumbers(a, b), lz::literal::addNumbers(a, b)) << "seed " << seed << ": " << shown(a) << " + " << shown(b);
        ASSERT_EQ(lz::subtractNumbers(a, b), lz::literal::subtractNumbers(a, b))
            << "seed " << seed << ": " << shown(a) << " - " << shown(b);
    }
}

TEST(NumbersDifferential, MalformedOperandsAreLeftToTheDigitOperations) {
    // The fast paths return no value for a second point, grouping commas, a doubled or trailing
    // sign, an inner blank, exponent form, or a lone sign or point, leaving these to the digit
    // operations.
    for (const auto* text : {u"1.2.3", u"1,000", u"--5", u"-", u".", u"5-", u"1 2", u"1e5"}) {
        EXPECT_FALSE(lz::fast::multiplyNumbers(text, u"2").has_value()) << lz::toUtf8(text);
        EXPECT_FALSE(lz::fast::divideNumbers(text, u"2").has_value()) << lz::toUtf8(text);
    }
    EXPECT_FALSE(lz::fast::multiplyNumbers(u"", u"2").has_value());
}

struct PowerCase {
    const char16_t* x;
    const char16_t* n;
    bool slowByDigits;  // seconds digit by digit: left out of sanitizer builds
};

// The 99 digits are 123456789 repeated eleven times, used as a base raised to the power 300.
std::u16string ninetyNineDigits() {
    std::u16string s;
    for (int i = 0; i < 99; ++i) s += static_cast<char16_t>(u'1' + i % 9);
    return s;
}

TEST(NumbersDifferential, PowersMatchDigitByDigit) {
    const std::u16string base99 = ninetyNineDigits();
    // The cases cover zero to negative powers, fractional exponents such as 0.5 and 2.5, bases
    // with trailing fraction zeros like 1.50, and negative zero. They also include large exponents
    // such as 10^29999, whose result has 30000 digits, and 10^30000, which has 30001.
    const PowerCase cases[] = {
        {u"2", u"10", false},      {u"2", u"-2", false},        {u"-2", u"3", false},
        {u"-2", u"2", false},      {u"0", u"5", false},         {u"0", u"-1", false},
        {u"5", u"0", false},       {u"5", u"0.4", false},       {u"4", u"0.5", false},
        {u"4", u"1.5", false},     {u"4", u"2.5", false},       {u"1.50", u"1", false},
        {u"1.50", u"3", false},    {u"-0", u"3", false},        {u"0.0", u"-2", false},
        {u"2.50", u"-7", false},   {u"-0.125", u"-9", false},   {u"0.1", u"-150", false},
        {u"2", u"21", false},      {u"2", u"20", false},        {u"123456", u"6", false},
        {u"2", u"-200", false},    {u"3", u"-200", false},      {u"3", u"-204", false},
        {u"7", u"-50", false},     {u"7", u"-140", false},      {u"1.23456789", u"-120", false},
        {u"2", u"1000", false},    {u"10", u"29999", true},     {u"10", u"30000", true},
        {u"2", u"30000", true},    {u"0.5", u"30000", true},    {u"123456789", u"3000", true},
        {base99.c_str(), u"300", true},
        // Quotients ending in zeros: divisors rich in factors 2 and 5, exact
        // and inexact steps, divisors with a point.
        {u"0.0625", u"-30", false},  {u"3.2", u"-25", false},    {u"12.5", u"-40", false},
        {u"6.25", u"-35", false},    {u"0.15", u"-40", false},   {u"-0.35", u"-33", false},
        {u"95367431640625", u"-12", false},  {u"1048576", u"-12", false},  {u"7812500", u"-12", false},
        {u"2037035976334486086268445688409378161051468393665936250636140449354381299763336706183397376",
         u"-3", false},
        {u"71746481373430634031294954664443705921549411424077607513961896135157303433516062796115875244140625",
         u"-3", false},
    };
    for (const auto& c : cases) {
        if (kSlowBuild && c.slowByDigits) continue;
        // raisePower and lz::literal::raisePower run without progress reports, and whatever text
        // each returns must match exactly.
        EXPECT_EQ(lz::raisePower(c.x, c.n, lz::nullProgress()), lz::literal::raisePower(c.x, c.n, lz::nullProgress()))
            << lz::toUtf8(c.x) << "^" << lz::toUtf8(c.n);
    }
}

// Bases of one machine word take their own division path: quotients held in
// decimal chunks. Short and long runs, up to and past the length limit.
TEST(NumbersDifferential, NegativePowersOfOneWordBasesMatchDigitByDigit) {
    // Set apart from point and sign, 18446744073709551615 is the largest unsigned 64-bit value,
    // and 18446744073709551616 is one past it.
    const char16_t* const bases[] = {
        u"7",          u"3",          u"1.5",       u"0.7",     u"123456789",         u"1.23456789",
        u"-7",         u"12.5",       u"0.0625",    u"0.0000001", u"9999999999999999999", u"18446744073709551615",
        u"18446744073709551616", u"-0.000000000000000000000000000000000000000000003",
    };
    const int exponents[] = {-1, -2, -3, -4, -6, -9, -15, -22, -40, -75, -110, -140, -146, -147, -148, -150};
    for (const auto* x : bases) {
        for (const int e : exponents) {
            // Builds with the sanitizer keep only exponents down to -40.
            if (kSlowBuild && e < -40) continue;
            const auto n = lz::fromUtf8(std::to_string(e));
            EXPECT_EQ(lz::raisePower(x, n, lz::nullProgress()), lz::literal::raisePower(x, n, lz::nullProgress()))
                << lz::toUtf8(x) << "^" << e;
        }
    }
}

// Long negative powers of one-word bases take their steps in runs; they must
// end exactly where step-by-step division ends. Bases rich in factors 2 and 5
// give exact steps and trailing zeros; 1 and 10 give zero low digits; long
// runs reach the length limit.
TEST(NumbersDifferential, NegativePowersTakenInRunsMatchStepByStep) {
    const unsigned seed = testSeed();
    OperandMaker maker(seed);
    for (int i = 0; i < (kSlowBuild ? 150 : 2000); ++i) {
        std::u16string x;
        const int shape = maker.chance();
        // Bases come in three shapes. 20% are integers 1 to 30. 20% are products m·2^a·5^b with m
        // up to 999, a up to 20 and b up to 12, at most 999·2^20·5^12, about 2.6·10^17, well
        // within 64 bits. The other 60% are random digits of length 1 to 19.
        if (shape < 20) {
            x = lz::fromUtf8(std::to_string(maker.pick(1, 30)));
        } else if (shape < 40) {
            unsigned long long value = static_cast<unsigned long long>(maker.pick(1, 999));
            for (int twos = maker.pick(0, 20); twos > 0; --twos) value *= 2;
            for (int fives = maker.pick(0, 12); fives > 0; --fives) value *= 5;
            x = lz::fromUtf8(std::to_string(value));
        } else {
            x = maker.digits(static_cast<std::size_t>(maker.pick(1, 19)));
        }
        if (maker.chance() < 40) x.insert(static_cast<std::size_t>(maker.pick(0, static_cast<int>(x.size()))), 1, u'.');
        if (maker.chance() < 20) x.insert(0, 1, u'-');
        if (maker.chance() < 5) x.append(static_cast<std::size_t>(maker.pick(1, 150)), u'0');
        // 80% of exponents lie in -1 to -160, and the rest reach down to -2000.
        const int exponent = -maker.pick(1, maker.chance() < 80 ? 160 : 2000);
        const lz::PowerRun run{x, exponent, nullptr};
        // Both runs get the same base and exponent and no progress; the call given 1 serves as the
        // step-by-step reference.
        ASSERT_EQ(lz::powerByIntegerSteps(run), lz::powerByIntegerSteps(run, 1))
            << "seed " << seed << ": " << lz::toUtf8(x) << "^" << exponent;
    }
}

// A positive power is worked out at once and its steps reported after; the
// result and the steps reported must be those of the plain step loop, also
// when the text grows too long on the way or the run is stopped. At exactly
// the length limit the sign of an odd power makes the text too long.
void expectSameAsStepLoop(const std::u16string& x, int exponent, int stopAt, const std::string& label) {
    // Each run gets its own recorder with the same stopAt, so the steps each one reports are
    // collected apart. stopAt is 0 for the edge runs and for most random runs.
    lz::RecordingProgress atOnce(stopAt), stepByStep(stopAt);
    const auto result = lz::powerByIntegerSteps({x, exponent, &atOnce});
    ASSERT_EQ(result, lz::powerByIntegerSteps({x, exponent, &stepByStep}, 1)) << label;
    // The reported steps must match as well as the result text.
    ASSERT_EQ(atOnce.steps, stepByStep.steps) << label;
}

TEST(NumbersDifferential, PositivePowersAtOnceMatchTheStepLoop) {
    const std::pair<const char16_t*, std::vector<int>> edges[] = {
        {u"-0.25", {14998, 14999, 15000, 32767}}, {u"0.25", {14999, 15000}},
        {u"-0.5", {29997, 29998, 29999}},         {u"-0.50", {29998, 29999}},
        {u"10", {29999, 30000}},                   {u"-10", {29998, 29999, 30000}},
        {u"-9", {31436, 31437, 31438, 31439, 31440}}, {u"9", {31437, 31438, 31439}},
        {u"-1.5", {25000, 32767}},                 {u"-0", {3, 32767}},
        {u"007", {2, 21}},                         {u"-2.50", {21, 9000}},
    };
    for (const auto& [x, exponents] : edges)
        for (const int e : exponents) {
            // Builds with the sanitizer skip exponents above 16000.
            if (kSlowBuild && e > 16000) continue;
            expectSameAsStepLoop(x, e, 0, lz::toUtf8(x) + "^" + std::to_string(e));
        }

    const unsigned seed = testSeed();
    OperandMaker maker(seed);
    for (int i = 0; i < (kSlowBuild ? 10 : 150); ++i) {
        // Random bases have 1 to 8 digits, a point in 60% and a minus in 40%, and sometimes up to
        // three trailing zeros. Exponents run from 2 to 32767, and one run in five is stopped at a
        // random step between 2 and the exponent.
        std::u16string x = maker.shortBase(60, 40);
        if (maker.chance() < 10) x.append(static_cast<std::size_t>(maker.pick(1, 3)), u'0');
        const int exponent = maker.pick(2, kSlowBuild ? 3000 : 32767);
        const int stopAt = maker.chance() < 20 ? maker.pick(2, exponent) : 0;
        expectSameAsStepLoop(x, exponent, stopAt,
                             "seed " + std::to_string(seed) + ": " + lz::toUtf8(x) + "^" + std::to_string(exponent) +
                                 " stop at " + std::to_string(stopAt));
    }
}

TEST(NumbersDifferential, PowersMatchDigitByDigitOnRandomBases) {
    const unsigned seed = testSeed();
    OperandMaker maker(seed);
    for (int i = 0; i < (kSlowBuild ? 100 : 1000); ++i) {
        const std::u16string x = maker.shortBase(50, 30);
        // Exponents run from -40 to 60, zero included, through the full raisePower entry point.
        const auto n = lz::fromUtf8(std::to_string(maker.pick(-40, 60)));
        ASSERT_EQ(lz::raisePower(x, n, lz::nullProgress()), lz::literal::raisePower(x, n, lz::nullProgress()))
            << "seed " << seed << ": " << lz::toUtf8(x) << "^" << lz::toUtf8(n);
    }
}

}  // namespace
