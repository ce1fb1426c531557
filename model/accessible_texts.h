#pragma once
// The names and descriptions that a screen reader speaks for the program's
// controls where their captions alone do not say what they are.
#include <array>
#include <string_view>

namespace lz::accessible_texts {

inline constexpr std::u16string_view kEditorName = u"计算区";
inline constexpr std::u16string_view kEditorDescription =
    u"每行写一个算式，按回车键在等号后面写出结果，光标移到下一行";
inline constexpr std::u16string_view kHintLineName = u"提示行";
inline constexpr std::u16string_view kHintLineDescription =
    u"光标所在的行和列，光标前的符号或函数名的说明，或选取的字符数";
inline constexpr std::u16string_view kStatusBarName = u"状态栏";
inline constexpr std::u16string_view kVerticalBarName = u"垂直滚动条";
inline constexpr std::u16string_view kVerticalBarDescription = u"上下滚动计算区的行";
inline constexpr std::u16string_view kHorizontalBarName = u"水平滚动条";
inline constexpr std::u16string_view kHorizontalBarDescription = u"左右滚动计算区的行";
inline constexpr std::u16string_view kGripName = u"调整窗口大小";
inline constexpr std::u16string_view kGripDescription = u"拖动可以改变计算器窗口的大小";

// The keypad keys by index, as they are spoken: the digits, then ← . + - * / ( ) ＾ =.
inline constexpr std::array<std::u16string_view, 20> kKeypadNames = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
    u"退格", u"小数点", u"加", u"减", u"乘", u"除", u"左括号", u"右括号", u"乘方", u"等于",
};
// The page frames by page number; the two pages whose buttons read "函数" are told apart.
inline constexpr std::array<std::u16string_view, 5> kPageNames = {
    u"标准", u"函数", u"转换", u"设置", u"自定函数",
};
inline constexpr std::u16string_view kUnitListName = u"计量单位表";
inline constexpr std::u16string_view kDecimalsBarName = u"小数位数";
inline constexpr std::u16string_view kDecimalsBarDescription = u"计算结果的小数点后显示几位，0 到 200";

inline constexpr std::u16string_view kProgressBarName = u"进度";
inline constexpr std::u16string_view kProgressMinimumDescription = u"起始值";
inline constexpr std::u16string_view kProgressValueDescription = u"当前值";
inline constexpr std::u16string_view kProgressMaximumDescription = u"终止值";

inline constexpr std::u16string_view kNameBoxName = u"内容";

// The first piece of a help text: up to its first line break.
std::u16string_view firstHelpPiece(std::u16string_view help);
// A heading such as "函数名：" without its closing colon, as a control's name.
std::u16string_view withoutColon(std::u16string_view heading);

}  // namespace lz::accessible_texts
