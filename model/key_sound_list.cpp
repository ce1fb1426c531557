/*
 * Filters folder file names to key sounds by testing the upper-cased name for the prefix and
 * suffix, and finds a wanted name's real file by trying an exact match before a case-insensitive
 * scan.
 */
#include "model/key_sound_list.h"

#include <algorithm>

#include "engine/folding.h"
#include "model/settings_page_texts.h"

namespace lz {

bool isKeySoundFile(std::u16string_view fileName) {
    const std::u16string upper = toUpperCase(fileName);
    const std::u16string_view name = upper;
    // The length test keeps prefix and suffix from overlapping, so a name no longer than both
    // together is refused.
    return name.size() >= kKeySoundPrefix.size() + kKeySoundSuffix.size() &&
           name.starts_with(kKeySoundPrefix) && name.ends_with(kKeySoundSuffix);
}

std::vector<std::u16string> keySoundFiles(const std::vector<std::u16string>& folderNames) {
    std::vector<std::u16string> files;
    for (const auto& name : folderNames) {
        if (isKeySoundFile(name)) files.push_back(toUpperCase(name));
    }
    return files;
}

std::optional<std::u16string> findNameIgnoringCase(const std::vector<std::u16string>& folderNames,
                                                   std::u16string_view wanted) {
    // An exact match wins even when the folder also holds the name in another case.
    if (std::find(folderNames.begin(), folderNames.end(), wanted) != folderNames.end()) {
        return std::u16string(wanted);
    }
    const std::u16string upper = toUpperCase(wanted);
    for (const auto& name : folderNames) {
        if (toUpperCase(name) == upper) return name;
    }
    return std::nullopt;
}

}  // namespace lz
