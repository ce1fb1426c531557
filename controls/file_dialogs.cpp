#include "controls/file_dialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace lz {
namespace {

constexpr int kSizeColumn = 1, kDateColumn = 3;

// The width of a column's texts in the rows shown (public on the base class).
int textWidth(const QAbstractItemView& view, int column) { return view.sizeHintForColumn(column); }

void fitColumns(QTreeView& view) {
    QHeaderView& header = *view.header();
    int total = 0;
    for (int column = 0; column < header.count(); ++column) {
        if (column >= kSizeColumn && column <= kDateColumn && !header.isSectionHidden(column)) {
            const int needed = std::max(textWidth(view, column), header.sectionSizeHint(column));
            if (header.sectionSize(column) < needed) header.resizeSection(column, needed);
        }
        if (!header.isSectionHidden(column)) total += header.sectionSize(column);
    }
    // The name column gives up what the others took, down to its own texts.
    const int excess = total - view.viewport()->width();
    if (excess > 0) {
        const int nameFloor = std::max(textWidth(view, 0), header.sectionSizeHint(0));
        header.resizeSection(0, std::max(nameFloor, header.sectionSize(0) - excess));
    }
}

// The type column in Chinese whatever the locale. Qt takes a file's type from
// the MIME database's description, and newer shared-mime-info releases have
// no Chinese one for plain text, so the dialog would show "Plain text
// document" under any locale.
class ChineseFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("文件夹");
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QString suffix = info.suffix();
        if (suffix.compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0) return QStringLiteral("纯文本文档");
        return suffix.isEmpty() ? QStringLiteral("文件") : suffix.toUpper() + QStringLiteral(" 文件");
    }
};

}  // namespace

void widenDetailColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;  // the desktop's dialog
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] { fitColumns(*view); });
}

std::optional<QString> askForFile(FileDialogKind kind, QWidget* owner, const QString& caption,
                                  const QString& filter, const QString& folder) {
    ChineseFileTypes types;  // outlives the dialog, which does not own it
    QFileDialog dialog(owner, caption, folder, filter);
    dialog.setIconProvider(&types);
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    widenDetailColumns(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace lz
