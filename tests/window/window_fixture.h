#pragma once
// A calculator window for a test: a new temporary program folder, fake
// services, and the look-ups the window tests share.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "dialogs/parameter_dialog.h"
#include "fake_services.h"
#include "tests/controls/file_contents.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

class WindowFixture {
protected:
    std::unique_ptr<QTemporaryDir> dir_;
    FakeServices services_;
    std::unique_ptr<CalculatorWindow> window_;

    // A new, empty program folder and fresh services.
    void makeFolder() {
        dir_ = std::make_unique<QTemporaryDir>();
        services_ = FakeServices{};
    }
    // A window over the folder; it loads the state file there. The sounds
    // are in "声音/" there.
    void openWindow() { window_ = std::make_unique<CalculatorWindow>(services_, paths()); }
    void makeWindow() {
        makeFolder();
        openWindow();
    }

    QString folder() const { return dir_->path() + u'/'; }
    ProgramPaths paths() const { return {folder(), folder() + QStringLiteral("声音/"), QString()}; }
    QString stateFile() const { return paths().stateFile(); }
    StateRecord readStateFile() const { return readStateRecord(stateFile()); }

    // Shows the window and waits until it is the active one.
    [[nodiscard]] bool showActive() {
        window_->show();
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_.get());
    }

    // A new window, shown active, with the keyboard focus in the editor.
    void makeWindowWithFocusedEditor() {
        makeWindow();
        QVERIFY(showActive());
        window_->editor()->setFocus();
        QTRY_VERIFY(window_->editor()->hasFocus());
    }

    EditorView* view() const { return window_->editor(); }
    StateRecord& record() { return window_->state().record; }
    QString line(int n) { return QString::fromStdU16String(record().lines[static_cast<std::size_t>(n - 1)]); }

    // Answers the parameter dialog that opens next: notes its heading, types
    // the arguments (one per line) and confirms with Enter on an empty line.
    void answerParameterDialog(const QString& arguments, QString& heading) {
        QTimer::singleShot(0, window_.get(), [arguments, &heading] {
            auto* dialog = qobject_cast<ParameterDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            heading = dialog->heading()->text();
            QTest::keyClicks(dialog->argumentBox(), arguments);
            QTest::keyClick(dialog->argumentBox(), Qt::Key_Return);
            QTest::keyClick(dialog->argumentBox(), Qt::Key_Return);
        });
    }

    // The newest fake timer made with this period; null for none.
    FakeTimer* timerWithInterval(int interval) {
        for (auto it = services_.timers.rbegin(); it != services_.timers.rend(); ++it) {
            if ((*it)->interval == interval) return *it;
        }
        return nullptr;
    }
};

}  // namespace lz
