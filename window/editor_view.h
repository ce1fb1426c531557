#pragma once
// The editor area (Picture1): the calculator draws its lines here.
#include <QWidget>

namespace lz {

class EditorView : public QWidget {
    Q_OBJECT
public:
    explicit EditorView(QWidget* parent = nullptr);
};

}  // namespace lz
