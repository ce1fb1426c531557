#pragma once
// The key-sound list of the settings page, read from the sound folder.
#include <QString>

#include <string>
#include <vector>

namespace lz {

// "没声", then the folder's "键音*.WAV" files in any case, upper-cased, in
// Chinese order. A missing folder gives "没声" alone.
std::vector<std::u16string> keySoundItems(const QString& folder);

// The file to play for a listed item: the folder's file whatever its case,
// or the item's own name (silent) when there is none.
QString keySoundPath(const QString& folder, const std::u16string& item);

}  // namespace lz
