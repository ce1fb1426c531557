#pragma once
// Pages 3 (settings) and 4 (user formulas) of the input panel. They share one
// working copy of the settings and the formulas, which are saved together.
#include <QObject>
#include <QString>

#include <functional>

#include "model/formula_manager.h"
#include "model/settings_page.h"

class QWidget;

namespace lz {

class CalculatorWindow;
class FormulaPageView;
class Services;
class SettingsPageView;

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
    // unsaved changes and a user can answer; Yes saves, No discards, and no
    // one to ask (a termination signal, a logout) discards. False when the
    // panel must stay open: the save failed, and the changes are kept.
    bool closeStep(bool userCanAnswer);
    // Forgets unsaved changes, asks nothing.
    void discardChanges();

    // 保存: takes the pages into the record and writes the state file. When
    // the file cannot be written the user is told, the record keeps its old
    // settings and the changes stay unsaved. Then the name lists are rebuilt
    // and the editor redrawn, so that a new formula works at once.
    bool saveSettings();

    // Asks for a formula name: the default text in, the answer out (empty on
    // cancel). The name dialog unless replaced, e.g. by a test.
    using NameAsker = std::function<QString(const QString& defaultText)>;
    void setNameAsker(NameAsker asker) { askName_ = std::move(asker); }

    SettingsPageView* settingsView() const { return settingsView_; }
    FormulaPageView* formulaView() const { return formulaView_; }

signals:
    // Hover help for the panel's help label, with its help key ("30" to "35");
    // an empty key asks the panel to hide the help.
    void helpRequested(const QString& text, const QString& key);
    // Characters to type into the calculator, one at a time (a formula name
    // double-clicked in the list).
    void typeRequested(const QString& text);

protected:
    // Hover help of the check boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSettingsPage();
    void connectFormulaPage();
    void showSettings();
    void showFormulas();
    void showSaveState();
    void chooseEditorFont();
    void askAndAdd();
    void askAndRename();
    void removeFormula();
    void tell(const std::optional<FormulaMessage>& message);
    void playKeySound(const std::u16string& item);
    void showBoxHelp(int index);
    void hideBoxHelp();
    QWidget* owner() const;

    CalculatorWindow& calculator_;
    Services& services_;
    SettingsPageView* settingsView_;
    FormulaPageView* formulaView_;
    bool settingsChanged_ = false;  // held by the enabled state of 保存 on screen
    SettingsPageModel settings_{settingsChanged_};
    FormulaManager formulas_{settingsChanged_};
    NameAsker askName_;
    int helpBox_ = -1;  // the box whose help is on show
};

}  // namespace lz
