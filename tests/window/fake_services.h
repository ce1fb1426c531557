#pragma once
// Services for window tests: message boxes are recorded and answered at once,
// timers fire only when the test says so, nothing reaches the desktop.
#include <QStringList>

#include <deque>
#include <vector>

#include "controls/services.h"

namespace lz {

class FakeTimer : public Timer {
public:
    explicit FakeTimer(std::function<void()> tick) : tick_(std::move(tick)) {}
    void start(int intervalMs) override { interval = intervalMs, active = true; }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void fire() { tick_(); }

    int interval = 0;
    bool active = false;

private:
    std::function<void()> tick_;
};

class FakeServices : public Services {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        QString title = {};
        MessageButtons buttons = MessageButtons::Ok;
    };
    std::vector<Message> messages;
    MessageAnswer answer = MessageAnswer::Ok;
    // Answered first, one for each message, before answer.
    std::deque<MessageAnswer> nextAnswers;
    std::vector<FakeTimer*> timers;  // owned by their users
    QStringList sounds;
    QString clipboard;
    bool hasClipboard = false;
    int beeps = 0;
    bool busy = false;
    // What the file dialogs answer (nothing: cancelled) and the folder they were opened in.
    std::optional<QString> savePath, openPath;
    QString dialogFolder;

    void keepOnTop(QWidget* window, bool on) override;
    std::unique_ptr<Timer> createTimer(bool singleShot, std::function<void()> tick) override;
    // Runs in place of pending events, e.g. a click that a test injects.
    std::function<void()> onProcessEvents;
    int processEventsCalls = 0;
    void processEvents() override {
        ++processEventsCalls;
        if (onProcessEvents) onProcessEvents();
    }
    MessageAnswer message(QWidget*, const QString& text, const QString& title, MessageButtons buttons,
                          MessageIcon icon) override {
        messages.push_back({text, icon, title, buttons});
        if (nextAnswers.empty()) return answer;
        const MessageAnswer next = nextAnswers.front();
        nextAnswers.pop_front();
        return next;
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&,
                                        const QString& folder) override {
        dialogFolder = folder;
        return savePath;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&,
                                        const QString& folder) override {
        dialogFolder = folder;
        return openPath;
    }
    // What the font dialog answers (nothing: cancelled), or with fontAcceptedAsShown
    // the font it was opened on; and that font.
    std::optional<QFont> fontAnswer;
    bool fontAcceptedAsShown = false;
    QFont fontShown;
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override {
        fontShown = initial;
        if (fontAcceptedAsShown) return initial;
        return fontAnswer;
    }
    void clearClipboard() override { clipboard.clear(), hasClipboard = false; }
    void setClipboardText(const QString& text) override { clipboard = text, hasClipboard = true; }
    bool clipboardHasText() override { return hasClipboard; }
    QString clipboardText() override { return clipboard; }
    void playSound(const QString& path) override { sounds << path; }
    void setBusyPointer(bool on) override { busy = on; }
    void beep() override { ++beeps; }
};

}  // namespace lz
