#include "engine/formulas.h"

#include <cmath>

namespace lz {

const FormulaStore& defaultFormulas() {
    static const FormulaStore store = [] {
        FormulaStore s;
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
    const std::u16string& text = formulas[0];
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    // Read an unsigned decimal number: digits with at most one point.
    double value = 0;
    double scale = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            any = true;
            if (scale == 0) {
                value = value * 10 + (c - u'0');
            } else {
                value += (c - u'0') * scale;
                scale /= 10;
            }
            if (value > 1e6) break;
        } else if (c == u'.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    if (!any) return 0;
    double rounded = std::nearbyint(value);  // a half goes to the even neighbour
    if (rounded > kMaxFormulas) return kMaxFormulas;
    return static_cast<int>(rounded);
}

}  // namespace lz
