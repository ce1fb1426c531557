/*
 * Saves a state record to a file named with the date and time in a private folder, and keeps a
 * tab-separated list of copies not yet reported. writeEmergencyCopy adds to that list after a
 * successful save. takeEmergencyCopyNotices removes every entry for one state file and returns
 * those whose copies still exist. Each call reads and writes the whole list.
 */
#include "controls/emergency_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "controls/state_storage.h"

namespace lz {
namespace {

// One line for each copy not told yet: the state file, a tab, the copy.
constexpr char kNoticeListName[] = "emergency-copies.list";
// Caps the search for a free name when several copies fall in the same second; the search stops at
// the suffix -100.
constexpr int kMostSameSecondCopies = 100;

QString noticeList(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(kNoticeListName)); }

QList<QPair<QString, QString>> readNotices(const QString& folder) {
    QList<QPair<QString, QString>> notices;
    QFile list(noticeList(folder));
    if (!list.open(QIODevice::ReadOnly)) return notices;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // Lines without a tab, or with the tab first (no state file name), are skipped, as is the
        // empty piece after the final newline.
        if (tab > 0) notices.append({QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1))});
    }
    return notices;
}

bool writeNotices(const QString& folder, const QList<QPair<QString, QString>>& notices) {
    // An empty list is deleted, not written; success means the file is gone, whether or not it
    // existed before.
    if (notices.isEmpty()) return QFile::remove(noticeList(folder)) || !QFile::exists(noticeList(folder));
    // QSaveFile replaces the list only on commit, so a failed write leaves the old list as it was.
    QSaveFile list(noticeList(folder));
    if (!list.open(QIODevice::WriteOnly)) return false;
    for (const auto& [stateFile, copy] : notices) list.write(stateFile.toUtf8() + '\t' + copy.toUtf8() + '\n');
    return list.commit();
}

}  // namespace

QString emergencyCopyFolder() {
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is treated like an unset one.
    if (stateHome.isEmpty() || QDir::isRelativePath(stateHome)) stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(stateHome).filePath(QStringLiteral("lzcalc"));
}

EmergencyCopy writeEmergencyCopy(const QString& folder, const QString& stateFile, const StateRecord& record,
                                 const QDateTime& now) {
    if (!QDir().mkpath(folder)) return {{}, QStringLiteral("无法建立文件夹“%1”").arg(folder)};
    // Owner-only access, since the copies hold the user's record.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The stem is the state file's name up to its last dot, plus the time; a second copy in the
    // same second gets -2 before the suffix, then -3, and so on.
    const QString stem = QFileInfo(stateFile).completeBaseName() + now.toString(QStringLiteral("-yyyy-MM-dd-HHmmss"));
    const QString suffix = QStringLiteral(".") + QFileInfo(stateFile).suffix();
    QString path = QDir(folder).filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(path) && n <= kMostSameSecondCopies; ++n) {
        path = QDir(folder).filePath(stem + QStringLiteral("-%1").arg(n) + suffix);
    }
    const StateSaveResult saved = saveStateFile(path, record);
    if (!saved.saved) return {{}, saved.error};
    QList<QPair<QString, QString>> notices = readNotices(folder);
    notices.append({stateFile, path});
    // Failing to note the copy is ignored: the copy exists, and its path is still returned.
    writeNotices(folder, notices);
    return {path, {}};
}

QStringList takeEmergencyCopyNotices(const QString& folder, const QString& stateFile) {
    QList<QPair<QString, QString>> notices = readNotices(folder);
    QStringList copies;
    const qsizetype before = notices.size();
    // Walking backwards keeps removeAt from shifting entries not yet visited, and prepend keeps
    // the copies in the order they were noted.
    for (qsizetype i = notices.size() - 1; i >= 0; --i) {
        if (notices.at(i).first != stateFile) continue;
        // A copy deleted since it was noted leaves the list without being reported.
        if (QFileInfo::exists(notices.at(i).second)) copies.prepend(notices.at(i).second);
        notices.removeAt(i);
    }
    // The list is rewritten only when it held entries for this state file.
    if (notices.size() != before) writeNotices(folder, notices);
    return copies;
}

}  // namespace lz
