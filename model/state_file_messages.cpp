/*
 * Builds the user-facing Chinese messages about the state file, the lock file, a calculator
 * already running and emergency copies. Each message joins fixed wording with the path, reason,
 * host or copy it is given, unchanged. unsavedAtCloseQuestion and emergencyCopyNote extend
 * stateFileNotSavedMessage, and damagedFileNote makes the middle sentence of
 * stateFileDamagedMessage.
 */
#include "model/state_file_messages.h"

#include <initializer_list>

namespace lz {
namespace {

// Concatenates the parts in the order given.
std::u16string joined(std::initializer_list<std::u16string_view> parts) {
    std::u16string text;
    for (const std::u16string_view part : parts) text += part;
    return text;
}

}  // namespace

std::u16string stateFileNotCreatedMessage(std::u16string_view path, std::u16string_view reason) {
    // The path is set in Chinese quotes and the reason follows the colon as given.
    return joined({u"无法创建状态文件“", path, u"”：", reason});
}

std::u16string stateFileDamagedMessage(std::u16string_view path, std::u16string_view note) {
    // The note from damagedFileNote sits between the damage sentence and the closing one about
    // starting from defaults.
    return joined({u"状态文件“", path, u"”已损坏，无法完整读出。", note, u"计算器从默认设置和读出的内容开始。"});
}

std::u16string stateFileNotSavedMessage(std::u16string_view path, std::u16string_view reason) {
    return joined({u"无法保存状态文件“", path, u"”：", reason});
}

std::u16string stateFileTextCutMessage(std::u16string_view path) {
    return joined({u"有的文字超过 65535 字节，保存到“", path, u"”时已在最后一个完整的字处截断。"});
}

std::u16string calculatorNotAnsweringMessage(std::u16string_view path) {
    return joined({u"使用状态文件“", path, u"”的计算器已经在运行，但没有应答。请在已打开的计算器窗口中继续。"});
}

std::u16string calculatorOnOtherHostMessage(std::u16string_view path, std::u16string_view host) {
    return joined({u"使用状态文件“", path, u"”的计算器正在计算机“", host,
                   u"”上运行。请在那台计算机上继续，或先在那里关闭它，再打开本计算器。"});
}

std::u16string unsavedAtCloseQuestion(std::u16string_view path, std::u16string_view reason) {
    // Reuses the not-saved message, then a blank line and the choices the user has.
    return joined({stateFileNotSavedMessage(path, reason),
                   u"\n\n上次保存以后输入的内容还只在窗口中。可以重试；可以用“保存为文本”把各行保存到别处；"
                   u"也可以不保存就关闭。"});
}

std::u16string emergencyCopyNote(std::u16string_view path, std::u16string_view reason, std::u16string_view copy,
                                 std::u16string_view copyError) {
    std::u16string notSaved = stateFileNotSavedMessage(path, reason);
    // A final "。" is removed so the sentence can go on after "；".
    if (notSaved.ends_with(u'。')) notSaved.pop_back();
    // An empty copy means no emergency copy was made, and copyError explains why.
    if (copy.empty()) return joined({notSaved, u"；应急副本也未能保存：", copyError});
    return joined({notSaved, u"；当时的内容已保存为应急副本“", copy, u"”。"});
}

std::u16string emergencyCopyNotice(std::u16string_view path, std::u16string_view copy) {
    return joined({u"上次结束时未能保存状态文件“", path, u"”，当时的内容已保存为应急副本“", copy,
                   u"”。要从那时的内容继续，可以关闭计算器，用这个副本替换状态文件。"});
}

std::u16string stateFileNotLockedMessage(std::u16string_view path, std::u16string_view reason) {
    return joined({u"无法在状态文件“", path, u"”旁建立锁定文件（", reason,
                   u"），本次运行不检查是否已有计算器使用同一状态文件。"});
}

std::u16string damagedFileNote(std::u16string_view notAFile, std::u16string_view damagedCopy) {
    // notAFile wins over damagedCopy; when both are empty the note says no copy was kept.
    if (!notAFile.empty()) return joined({u"它是", notAFile, u"，不是普通文件，已保持原样，也不会写入它。"});
    if (damagedCopy.empty()) return u"未能保留它的副本。";
    return joined({u"原文件已复制为“", damagedCopy, u"”。"});
}

}  // namespace lz
