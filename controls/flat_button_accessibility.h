#pragma once
// The flat button as assistive technology sees it: a push button named by
// its caption, with a press action that clicks it, and for a toggle button
// whether it is down.
#include <QAccessibleWidget>

namespace lz {

class FlatButton;

class FlatButtonAccessible : public QAccessibleWidget {
public:
    explicit FlatButtonAccessible(FlatButton* button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    FlatButton* button() const;
};

// A caption without its access key's "&" ("&&" is a plain "&").
QString captionWithoutAccessKey(const QString& caption);

}  // namespace lz
