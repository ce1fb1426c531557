// The texts that tell the user about the state file.
#include "model/state_file_messages.h"

#include <gtest/gtest.h>

namespace lz {
namespace {

// Each case compares a message with its full expected text, so any change in wording, quotes or
// punctuation fails here. The first emergencyCopyNote case passes a reason ending in "。", and the
// expected text shows it as "它是一个文件夹；". So that full stop does not reach the message ahead of the
// semicolon.
TEST(StateFileMessages, NameTheFileAndTheReason) {
    // The path is not ASCII, to show it is quoted in the message exactly as given.
    const std::u16string path = u"/家/计算器.设";
    const struct {
        std::u16string text, expected;
    } cases[] = {
        {stateFileNotCreatedMessage(path, u"权限不够"), u"无法创建状态文件“/家/计算器.设”：权限不够"},
        {stateFileNotSavedMessage(path, u"磁盘已满"), u"无法保存状态文件“/家/计算器.设”：磁盘已满"},
        {stateFileTextCutMessage(path),
         u"有的文字超过 65535 字节，保存到“/家/计算器.设”时已在最后一个完整的字处截断。"},
        {stateFileDamagedMessage(path, damagedFileNote(u"", u"/家/计算器.设.损坏")),
         u"状态文件“/家/计算器.设”已损坏，无法完整读出。原文件已复制为“/家/计算器.设.损坏”。"
         u"计算器从默认设置和读出的内容开始。"},
        {damagedFileNote(u"", u""), u"未能保留它的副本。"},
        {emergencyCopyNote(path, u"它是一个文件夹。", u"/状态/计算器-2026-12-13-231502.设", u""),
         u"无法保存状态文件“/家/计算器.设”：它是一个文件夹；当时的内容已保存为应急副本“/状态/计算器-2026-12-13-231502.设”。"},
        {emergencyCopyNote(path, u"磁盘已满", u"", u"磁盘已满"),
         u"无法保存状态文件“/家/计算器.设”：磁盘已满；应急副本也未能保存：磁盘已满"},
        {damagedFileNote(u"一个文件夹", u""), u"它是一个文件夹，不是普通文件，已保持原样，也不会写入它。"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace lz
