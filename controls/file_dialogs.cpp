#include "controls/file_dialogs.h"

#include <QFileDialog>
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

}  // namespace

void widenDetailColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;  // the desktop's dialog
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] { fitColumns(*view); });
}

std::optional<QString> askForFile(FileDialogKind kind, QWidget* owner, const QString& caption,
                                  const QString& filter, const QString& folder) {
    QFileDialog dialog(owner, caption, folder, filter);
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
