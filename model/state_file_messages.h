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
// No lock file could be made beside the state file, so two starts are not kept apart.
std::u16string stateFileNotLockedMessage(std::u16string_view path, std::u16string_view reason);

// One sentence on what became of a damaged file: a path that is no regular
// file (notAFile says what it is), or where a copy was kept (none: empty).
std::u16string damagedFileNote(std::u16string_view notAFile, std::u16string_view damagedCopy);

}  // namespace lz
