#pragma once
// The key sounds of the sound folder: the files named "键音*.WAV" in any
// case, listed upper-cased; and finding a listed name's real file, since the
// folder may hold it in another case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lz {

bool isKeySoundFile(std::u16string_view fileName);

// The key-sound files among the folder's names, upper-cased, in the given order.
std::vector<std::u16string> keySoundFiles(const std::vector<std::u16string>& folderNames);

// The folder's name for a file: the exact name when present, else the first
// that differs only in case.
std::optional<std::u16string> findNameIgnoringCase(const std::vector<std::u16string>& folderNames,
                                                   std::u16string_view wanted);

}  // namespace lz
