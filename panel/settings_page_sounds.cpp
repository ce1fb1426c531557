/*
 * Lists the key sounds offered by the settings page from the files in a sound folder, and maps a
 * listed item back to the file to play. Hidden and system files are read too.
 */
#include "panel/settings_page_sounds.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

#include "model/key_sound_list.h"
#include "model/settings_page_texts.h"

namespace lz {
namespace {

std::vector<std::u16string> folderFiles(const QString& folder) {
    std::vector<std::u16string> names;
    // A folder that is missing or cannot be read yields no entries.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : entries) names.push_back(name.toStdU16String());
    return names;
}

}  // namespace

std::vector<std::u16string> keySoundItems(const QString& folder) {
    // keySoundFiles chooses the key-sound names. They are then sorted by Chinese-locale collation.
    std::vector<std::u16string> files = keySoundFiles(folderFiles(folder));
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    std::sort(files.begin(), files.end(), [&](const std::u16string& a, const std::u16string& b) {
        return collator.compare(QString::fromStdU16String(a), QString::fromStdU16String(b)) < 0;
    });
    // After the sort, equal names sit next to each other, so unique keeps one of each.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    // The no-sound item always comes first, at index 0.
    files.insert(files.begin(), std::u16string(kNoSound));
    return files;
}

QString keySoundPath(const QString& folder, const std::u16string& item) {
    // The match ignores case, so a listed name still finds its file when the file's name on disk
    // differs in case.
    const auto found = findNameIgnoringCase(folderFiles(folder), item);
    // Folder and name are joined with no separator added, so the folder must end with its own
    // separator.
    return folder + QString::fromStdU16String(found.value_or(item));
}

}  // namespace lz
