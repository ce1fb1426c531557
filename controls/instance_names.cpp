#include "controls/instance_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace lz {
namespace {

constexpr int kMostLinks = 40;  // as many as the kernel follows
constexpr int kNameHashLength = 24;  // hex digits: short enough for a socket path

}  // namespace

QString canonicalStateFile(const QString& stateFile) {
    QFileInfo file(stateFile);
    // A link to the file, even one whose target is not written yet, leads to the target.
    for (int hop = 0; hop < kMostLinks && file.isSymLink(); ++hop) file.setFile(file.symLinkTarget());
    const QString folder = file.dir().canonicalPath();
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(file.fileName());
}

InstanceNames instanceNamesFor(const QString& stateFile, const QString& runtimeFolder) {
    const QString canonical = canonicalStateFile(stateFile);
    if (canonical.isEmpty()) return {};
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return {canonical + QStringLiteral(".lock"),
            QDir(runtimeFolder).filePath(QStringLiteral("lzcalc-") + QString::fromLatin1(hash.left(kNameHashLength)))};
}

}  // namespace lz
