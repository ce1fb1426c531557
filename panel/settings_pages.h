#pragma once
// Pages 3 (settings) and 4 (user formulas) of the input panel. They share one
// working copy of the settings and the formulas, which are saved together.
#include <QObject>
#include <QString>

class QWidget;

namespace lz {

class CalculatorWindow;
class Services;

class SettingsPages : public QObject {
    Q_OBJECT
public:
    // The two page frames are made as children of pageParent (the panel).
    SettingsPages(CalculatorWindow& calculator, Services& services, QWidget* pageParent);
    ~SettingsPages() override;

    QWidget* settingsPage() const;  // page 3
    QWidget* formulaPage() const;   // page 4

    // The panel's load: fills both pages from the record and the key-sound
    // list, then marks the settings unchanged.
    void load();
    bool hasUnsavedChanges() const;
    // The panel's close step: asks "设置已修改，是否要保存设置？" when there are
    // unsaved changes; Yes saves, No discards. The close cannot be cancelled.
    void closeStep();
    // A termination signal or a logout: forgets unsaved changes, asks nothing.
    void discardChanges();

signals:
    // Hover help for the panel's help label, with its help key ("30" to "35");
    // an empty key asks the panel to hide the help.
    void helpRequested(const QString& text, const QString& key);
    // Characters to type into the calculator, one at a time (a formula name
    // double-clicked in the list).
    void typeRequested(const QString& text);
};

}  // namespace lz
