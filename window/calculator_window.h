#pragma once
// The calculator window: the editor area, its two scroll bars and the status
// line with the size grip. It loads the state file when it is made and saves
// it when it closes.
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

#include "controls/program_paths.h"
#include "controls/services.h"
#include "controls/state_storage.h"
#include "model/calculator_state.h"

class QLineEdit;
class QScrollBar;
class QSizeGrip;

namespace lz {

class AboutWindow;
class CalculatorMenus;
class StateAutosave;
class DialogProgress;
class EditorView;

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    // mayLoad, when given, runs after the controls are built and before the
    // state file is read; false leaves the window unloaded (loaded() false),
    // never to be shown or saved.
    CalculatorWindow(Services& services, ProgramPaths paths, QWidget* parent = nullptr,
                     const std::function<bool()>& mayLoad = {});
    ~CalculatorWindow() override;

    CalculatorState& state() { return state_; }
    Services& services() { return services_; }
    const ProgramPaths& paths() const { return paths_; }

    EditorView* editor() const { return editor_; }
    QScrollBar* verticalBar() const { return verticalBar_; }
    QScrollBar* horizontalBar() const { return horizontalBar_; }
    QLineEdit* hintLine() const { return hint_; }
    QWidget* statusLine() const { return statusBar_; }
    QSizeGrip* sizeGrip() const { return grip_; }

    // Writes the live record to the state file as it stands. With interactive,
    // a failure or a cut text is told in a message box; otherwise (a signal,
    // a logout) the record goes to an emergency copy, and standard error says where.
    bool saveState(bool interactive);

    // Copies the editor font and the window place into the record, then saveState.
    bool saveWindowState(bool interactive);

    // The close step, run once: the input panel's close question, then
    // saveWindowState. Refused (false) while a line is evaluated, and when the
    // state file could not be written and the user keeps the window open;
    // true once it has run.
    bool runCloseStep(bool interactive);
    // Whether the close step has begun: the window is not to be shown again.
    bool closing() const { return closed_; }
    // Closes the window without the close step: another calculator works on
    // the state file, and this one has changed nothing.
    void closeWithoutSaving();
    bool loaded() const { return progress_ != nullptr; }

    void showAbout();

    // Fills the hint line from the record: the caret's place and the
    // token before it, or the selection.
    void refreshHint();
    // The progress window of long powers typed into the editor.
    DialogProgress& powerProgress() { return *progress_; }

    // Opens the input panel on a page: 0 keypad, 1 functions, 2 unit tables,
    // 3 settings, 4 user formulas.
    void showInputPanel(int page);
    // The input panel lives above this layer; it hooks in here. The close hook
    // runs first in the close step (interactive false: a termination signal).
    void setInputPanelOpener(std::function<void(int page)> opener) { inputPanelOpener_ = std::move(opener); }
    void setBeforeCloseStep(std::function<void(bool interactive)> hook) { beforeCloseStep_ = std::move(hook); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHintToolTip();
    void buildControls();
    void loadStep();
    void startTick();
    void applyRecordFont();
    void layoutControls();
    void report(bool interactive, const std::u16string& message, MessageIcon icon);
    // The font and the window's place, as the close step stores them.
    void storeWindowState(StateRecord& record) const;
    StateSaveResult writeStateFile();
    bool saveStateAtClose();
    void keepEmergencyCopy(const QString& reason);
    void tellOfEmergencyCopies();

    Services& services_;
    ProgramPaths paths_;
    CalculatorState state_;
    QWidget* area_ = nullptr;
    EditorView* editor_ = nullptr;
    QScrollBar* verticalBar_ = nullptr;
    QScrollBar* horizontalBar_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLineEdit* hint_ = nullptr;
    QSizeGrip* grip_ = nullptr;
    // Focuses the editor a moment after loading and runs the update check.
    std::unique_ptr<Timer> startTimer_;
    QPointer<AboutWindow> about_;
    std::function<void(int)> inputPanelOpener_;
    std::function<void(bool)> beforeCloseStep_;
    std::unique_ptr<DialogProgress> progress_;
    CalculatorMenus* menus_ = nullptr;
    StateAutosave* autosave_ = nullptr;
    bool closed_ = false;
};

}  // namespace lz
