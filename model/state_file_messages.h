#pragma once
// What the user is told when the state file cannot be created, read whole or
// saved. Paths and the system's reasons are put in as they are to be shown.
#include <string>
#include <string_view>

namespace lz {

std::u16string stateFileNotCreatedMessage(std::u16string_view path, std::u16string_view reason);
// note: what became of the damaged file, from damagedFileNote.
std::u16string stateFileDamagedMessage(std::u16string_view path, std::u16string_view note);
std::u16string stateFileNotSavedMessage(std::u16string_view path, std::u16string_view reason);
std::u16string stateFileTextCutMessage(std::u16string_view path);
// A later start on the same state file, whose running calculator did not answer.
std::u16string calculatorNotAnsweringMessage(std::u16string_view path);
// A later start on a state file in a shared folder, whose calculator runs on another computer.
std::u16string calculatorOnOtherHostMessage(std::u16string_view path, std::u16string_view host);
// No lock file could be made beside the state file, so two starts are not kept apart.
std::u16string stateFileNotLockedMessage(std::u16string_view path, std::u16string_view reason);

// The state file could not be written as the window closed: the lines typed
// since it was last saved are only in the window.
std::u16string unsavedAtCloseQuestion(std::u16string_view path, std::u16string_view reason);
// Nobody could be asked (a termination signal, a logout): the record went to
// an emergency copy instead, or (copy empty) not even there.
std::u16string emergencyCopyNote(std::u16string_view path, std::u16string_view reason, std::u16string_view copy,
                                 std::u16string_view copyError);
// The next start's notice of an emergency copy.
std::u16string emergencyCopyNotice(std::u16string_view path, std::u16string_view copy);

// One sentence on what became of a damaged file: a path that is no regular
// file (notAFile says what it is), or where a copy was kept (none: empty).
std::u16string damagedFileNote(std::u16string_view notAFile, std::u16string_view damagedCopy);

}  // namespace lz
