#pragma once
// The open and save dialogs for text files: the desktop's own where its
// platform theme offers one (a portal, GTK, KDE), else Qt's, as Qt chooses.
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace lz {

enum class FileDialogKind { Open, Save };

// Blocks until answered; the chosen path, or nothing on cancel. Saving asks
// before overwriting.
std::optional<QString> askForFile(FileDialogKind kind, QWidget* owner, const QString& caption,
                                  const QString& filter, const QString& folder);

// Qt's own dialog sizes its detail columns for short Latin texts; this
// widens the size, type and date columns to what the folder shows once it is
// read. Does nothing to a dialog the desktop draws.
void widenDetailColumns(QFileDialog& dialog);

}  // namespace lz
