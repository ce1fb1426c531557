#pragma once
// The progress window's bar as assistive technology sees it: a progress bar
// whose value is the percentage the window shows.
#include <QAccessibleWidget>

namespace lz {

class ProgressDialog;

class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ProgressBarAccessible(QWidget* bar, const ProgressDialog& dialog);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ProgressDialog& dialog_;
};

// The interface for the bar of a progress window; null for any other object.
QAccessibleInterface* progressBarAccessible(QObject* object);

}  // namespace lz
