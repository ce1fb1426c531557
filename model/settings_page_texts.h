/*
 * The fixed Chinese wording of the settings page, the formula page and the name dialog, as one
 * constant per caption, label, hint, error and dialog text. Every entry is a string view into a
 * literal, so it costs no allocation and can be compared or joined directly.
 */
#pragma once
// The fixed texts of the settings page, the formula page and the name dialog.
// They are the program's own wording: change none of them.
#include <array>
#include <string_view>

namespace lz {

// The six check boxes, index 0 to 5.
inline constexpr std::array<std::u16string_view, 6> kBoxCaptions = {
    u"千分割",
    u"万分割",
    u"复制",
    u"关闭时保存",
    u"输入替换",
    u"语音",
};
// Hover help of boxes 0 to 4; box 5 has none.
inline constexpr std::array<std::u16string_view, 5> kBoxHelpTexts = {
    u"计算后的结果，显示为每千(3位数)用“，”分割。",
    u"计算后的结果，显示为每万(4位数)用“ ＇”分割。",
    u"将计算结果，复制到下一行。",
    u"关闭计算器时保存计算器中内容，下次开启时自动恢复其内容，就象没关过一样。",
    u"当按 +-*/^ 按钮时，自动替换成 ＋－×÷＾ ",
};
// decimalsLabel puts the decimals count between this start and kDecimalsLabelEnd, so 24 gives the
// start, "24", then "位".
inline constexpr std::u16string_view kDecimalsLabelStart = u"计算结果的小数点后显示：";
inline constexpr std::u16string_view kDecimalsLabelEnd = u"位";
// The key-sound list's silent entry; a record whose keySound holds this text, or is empty, plays
// nothing.
inline constexpr std::u16string_view kNoSound = u"没声";
inline constexpr std::u16string_view kKeySoundLabel = u"键音：";
inline constexpr std::u16string_view kChooseFontCaption = u"设置字体";
inline constexpr std::u16string_view kSaveCaption = u"保存";
inline constexpr std::u16string_view kAboutCaption = u"关于";
inline constexpr std::u16string_view kSaveQuestion = u"设置已修改，是否要保存设置？";
// Sound file names are built from this prefix and kKeySoundSuffix around a number; the default
// record's "键音01.WAV" follows that pattern.
inline constexpr std::u16string_view kKeySoundPrefix = u"键音";
inline constexpr std::u16string_view kKeySoundSuffix = u".WAV";
inline constexpr std::u16string_view kNamesHeading = u"函数名：";
inline constexpr std::u16string_view kFormulaHeading = u"函数公式：";
inline constexpr std::u16string_view kFormulaNote = u"用ABC...等26个作为26个参数。也可用标准函数参加公式计算。当只有数字时，这个就是常数了。";
inline constexpr std::u16string_view kDescriptionHeading = u"函数说明：";
inline constexpr std::u16string_view kAddCaption = u"新增";
inline constexpr std::u16string_view kRenameCaption = u"更名";
inline constexpr std::u16string_view kDeleteCaption = u"删除";
inline constexpr std::u16string_view kNameCaption = u"输入名称";
inline constexpr std::u16string_view kTooManyFormulas = u"自定函数已有200个";
inline constexpr std::u16string_view kNameLength = u"名字的长度只允许3个字符";
inline constexpr std::u16string_view kStandardName = u"你输入的名字是标准的函数";
// An existing name is shown between kExistsStart and kExistsEnd, inside the Chinese quotes.
inline constexpr std::u16string_view kExistsStart = u"“";
inline constexpr std::u16string_view kExistsEnd = u" ”已存在,请用其它名字";
inline constexpr std::u16string_view kUnsavableName = u"名字含有不能保存的字符";
inline constexpr std::u16string_view kNameDialogCaption = u"数据输入对话框";
inline constexpr std::u16string_view kNameDialogPrompt = u"请在“内容”框中输入您所需的数据，完成后按“回车”键或单击“好了”按钮，如不想输入数据，按“Ees”键或单击“取消”按钮。";
inline constexpr std::u16string_view kNameDialogText = u"内容";
inline constexpr std::u16string_view kNameDialogOk = u"好了";
inline constexpr std::u16string_view kNameDialogCancel = u"取消";

}  // namespace lz
