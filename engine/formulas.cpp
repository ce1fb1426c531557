/*
 * Holds the formulas that every new state starts with and reads the formula count from element 0
 * of a store.
 */
#include "engine/formulas.h"

#include <algorithm>

#include "engine/number_reading.h"

namespace lz {

const FormulaStore& defaultFormulas() {
    // Built once, on the first call, by the lambda.
    static const FormulaStore store = [] {
        FormulaStore s;
        // The count "10" matches entries 1 to 10.
        s[0] = u"10";
        s[1] = u"Ssaa*b/2|计算三角形面积，Ssa(底,高)";
        s[2] = u"Ssba*b*Sin(c*(180/pi))/2|计算三角形面积，Ssb(底,斜边,角)";
        s[3] = u"Spxa*b|计算平行四边形面积，Spx(底,高)";
        s[4] = u"Slaa*b/2|计算菱形面积，Sla(对角,对角)";
        s[5] = u"Slba*b|计算菱形面积，Slb(边,高)";
        s[6] = u"Stx(a+b)*c/2|计算梯形面积，Stx(边,边,高)";
        s[7] = u"Cyc2*pi*a|计算圆周长，Cyc(半径)";
        s[8] = u"Lhca*pi*b/180|计算弧长，Lhc(角,半径)";
        s[9] = u"Ssxa*pi*b^2/360|计算扇形面积，Ssx(角,半径)";
        s[10] = u"Syxpi*a^2|计算圆形面积，Ssa(半径)";
        return s;
    }();
    return store;
}

int formulaCount(const FormulaStore& formulas) {
    std::u16string_view text = formulas[0];
    // The min keeps an all-blank text from passing npos to remove_prefix.
    text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
    if (text.starts_with(u'-')) return 0;  // the count is an unsigned number
    const auto count = roundedWholeNumber(leadingNumberText(text));
    // Example: "12.5" rounds half to even to 12 and "250" is capped at 200. Only a number too
    // large to read becomes 200.
    return count ? static_cast<int>(std::min<std::int64_t>(*count, kMaxFormulas)) : kMaxFormulas;
}

}  // namespace lz
