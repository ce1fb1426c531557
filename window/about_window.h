#pragma once
// The About window: program name, version and credit. Shown without blocking.
#include <QDialog>

namespace lz {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner);
};

}  // namespace lz
