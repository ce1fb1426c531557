/*
 * Keeps the hint line's texts in a fixed table, one row per token, each row listing up to six
 * spellings that share its texts. A lookup scans the rows in order and returns the first row whose
 * keys hold the key exactly, so case matters and callers pass upper case: "X" lies in the
 * multiplication row, and "×" finds that same row. selectionText gives the row's second text when
 * it has one, else its caret text; "SIN" before the caret shows the Sin(...) usage, while a
 * selected "SIN" shows the definition.
 */
#include "model/hint_texts.h"

#include <algorithm>

namespace lz {
namespace {

// A row whose selection text is its caret text.
constexpr std::u16string_view same{};

// Texts are kept exactly as the program has always shown them, trailing
// blanks, "部份" and double blanks included.
constexpr HintTexts kHintTable[] = {
    {{u"E"}, u"常数 e 的值大约是 2.718282", same},
    {{u"PI"}, u"常数 pi(π) 的值大约是 3.1415926535897932384626433832795", same},
    {{u"=", u"＝"}, u"等号", same},
    {{u"＾", u"^"}, u"乘方", same},
    {{u",", u"，"}, u"逗号，千数或函数的参数分割符", same},
    {{u"’", u"'", u"“", u"”", u"‘"}, u"万数或函数的参数分割符，也可以是：’'“ ”‘", same},
    {{u"0", u"零", u"０"}, u"数字符号，０，也可以是：零 、０", same},
    {{u"1", u"一", u"１", u"壹"}, u"数字符号，１，也可以是：一 、壹 ", same},
    {{u"2", u"二", u"２", u"贰"}, u"数字符号，２，也可以是：二 、贰", same},
    {{u"3", u"三", u"３", u"叁"}, u"数字符号，３，也可以是：三 、叁", same},
    {{u"4", u"四", u"４", u"肆"}, u"数字符号，４，也可以是：四 、肆", same},
    {{u"5", u"五", u"５", u"伍"}, u"数字符号，５，也可以是：五 、伍", same},
    {{u"6", u"六", u"６", u"陆"}, u"数字符号，６，也可以是：六 、陆", same},
    {{u"7", u"七", u"７", u"柒"}, u"数字符号，７，也可以是：七 、柒", same},
    {{u"8", u"八", u"８", u"捌"}, u"数字符号，８，也可以是：八 、捌", same},
    {{u"9", u"九", u"９", u"玖"}, u"数字符号，９，也可以是：九 、玖", same},
    {{u"点", u"、", u"。", u"."}, u"小数点，也可以是：点 、、、。", same},
    {{u"加", u"＋", u"+"}, u"计算符号：加，也可以是：加 、＋", same},
    {{u"减", u"－", u"_", u"-"}, u"计算符号：减，也可以是：减 、－ 、_", same},
    {{u"乘", u"＊", u"×", u"X", u"*"}, u"计算符号：乘，也可以是：乘 、＊ 、×", same},
    {{u"除", u"／", u"÷", u"/"}, u"计算符号：除，也可以是：除 、／ 、÷", same},
    {{u"（", u"［", u"｛", u"[", u"{", u"("}, u"左括号，也可以是：（ 、［ 、｛ 、[ 、{", same},
    {{u"）", u"］", u"｝", u"]", u"}", u")"}, u"右括号，也可以是：） 、］ 、｝ 、] 、}", same},
    {{u"SIN"},
     u"正弦，Sin(以弧度为单位的角)",
     u"正弦，角的对边长度除以斜边长度的比值。"},
    {{u"COS"},
     u"余弦，Cos(以弧度为单位的角)",
     u"余弦，直角三角形邻边长度除以斜边长度之商。"},
    {{u"TAN"},
     u"正切，Tan(以弧度为单位的角)",
     u"正切，直角的对边长度除以角的邻边长度的商。"},
    {{u"LOG"},
     u"自然对数，Log(任何有效的大于 0 的数值表达式)",
     u"自然对数，是以 e 为底的对数"},
    {{u"ABS"},
     u"绝对值，Abs(任何有效的数值表达式)",
     u"绝对值，去掉正负号。"},
    {{u"ATN"},
     u"反正切，Atn(任何有效的数值表达式)",
     u"反正切，角的对边长度除以角的邻边长度之商。"},
    {{u"EXP"},
     u"指定 e 的某次方，Exp(任何有效的数值表达式)",
     u"指定 e（自然对数的底）的某次方"},
    {{u"FIX"},
     u"取整数，Fix(任何有效的数值表达式)",
     u"取整数部分，删除小数部份"},
    {{u"INT"},
     u"取整数，Int(任何有效的数值表达式)",
     u"取整数部分，删除小数部份"},
    {{u"SGN"},
     u"指出正负号，Sgn(任何有效的数值表达式)",
     u"指出正负号"},
    {{u"SQR"},
     u"平方根，Sqr(任何有效的大于或等于 0 的数值表达式)",
     u"平方根"},
    {{u"WDA"},
     u"计算星期几，Wda(年,月,日)",
     u"计算某日是星期几，格式：Wda年,月,日"},
    {{u"DAD"},
     u"计算日期，Dad(年,月,日,天数)",
     u"计算某日经过了几天后是多少日期，格式：Dad年,月,日,天数"},
    {{u"DDF"},
     u"计算多少天，Ddf(年,月,日,年,月,日)",
     u"计算某日到某日是多少天，格式：Ddf年,月,日,年,月,日"},
    {{u"PJS"},
     u"计算平均数，Pjs(x1,x2,x3.....)",
     u"计算平均数，Pjs(x1,x2,x3...xn) x>0  2>n>10000"},
    {{u"MXS"},
     u"求最大公约数，Mxs(x1,x2,x3.....)",
     u"求最大公约数，Mxs(x1,x2,x3...xn)  x>0  2>n>1000"},
    {{u"MIS"},
     u"求最小公倍数，Mis(x1,x2,x3.....)",
     u"求最小公倍数，Mis(x1,x2,x3...xn)  x>0  2>n>1000"},
    {{u"RSD"},
     u"24点计算，Rsd(x1,x2,x3,x4)，有此存在，其它的都将忽略。",
     u"24点计算，Rsd(x1,x2,x3,x4)，有此存在，其它的都将忽略。得到如何用4个数通过加减乘除计算得到结果为24。"},
    {{u"HEX"}, u"将 10 进制数转换成 16 进制数。", same},
    {{u"OCT"}, u"将 10 进制数转换成 8 进制数。", same},
    {{u"BYT"}, u"将 10 进制数转换成 2 进制数。", same},
    {{u"HEF"}, u"将 16 十六进制数转换成 10 进制数。", same},
    {{u"OCF"}, u"将 8 进制数转换成 10 进制数。", same},
    {{u"BYF"}, u"将 2 进制数转换成 10 进制数。", same},
    {{u"RMB"},
     u"人民币大写金额，Rmb(金额)",
     u"人民币大写金额，按票据的规定写出金额的大写，格式：Rmb金额"},
    {{u"PJR"},
     u"票据日期大写，Pjr(年,月,日)",
     u"票据日期大写，按票据的规定写出日期的大写，格式：Pjr年,月,日"},
};

}  // namespace

const HintTexts* findHintTexts(std::u16string_view key) {
    // Unused key places are empty views, so an empty key would match them in the first row; it is
    // refused before the scan.
    if (key.empty()) return nullptr;
    for (const HintTexts& row : kHintTable) {
        // The first row that holds the key wins.
        if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return &row;
    }
    return nullptr;
}

}  // namespace lz
