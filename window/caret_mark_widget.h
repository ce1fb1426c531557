#pragma once
// The editor's one-pixel caret mark. It blinks by painting itself or not,
// never by showing and hiding, so that a screen reader hears nothing of it.
#include <QWidget>

namespace lz {

class CaretMarkWidget : public QWidget {
    Q_OBJECT
public:
    explicit CaretMarkWidget(QWidget* parent);

    bool isLit() const { return lit_; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};

}  // namespace lz
