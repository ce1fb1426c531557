#pragma once
// What the windows need from the desktop beyond their own widgets: keeping a
// window on top, timers, running pending events, message boxes, file and font
// dialogs, the clipboard, sounds, the busy pointer and the beep. Windows take
// this interface; QtServices is the real one, tests give a fake.
// Code page 936 conversion is plain code: model/code_page_936.h.
#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace lz {

// OkCancelDefaultCancel: a stray Enter answers Cancel. UnsavedWork: what to
// do when the lines could not be saved: Retry (the default), SaveAsText,
// Discard (close without saving) or Cancel (also Escape and closing the box).
enum class MessageButtons { Ok, OkCancel, YesNo, OkCancelDefaultCancel, UnsavedWork };
enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, SaveAsText, Discard };

// A timer whose ticks arrive on the user-interface thread between other events.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class Services {
public:
    virtual ~Services() = default;

    // Keeps the window above all normal windows, or releases it; neither moves
    // nor resizes it, nor hides it (a running modal dialog goes on).
    virtual void keepOnTop(QWidget* window, bool on) = 0;

    // A stopped timer that calls tick on every period (once when singleShot).
    virtual std::unique_ptr<Timer> createTimer(bool singleShot, std::function<void()> tick) = 0;

    // Runs pending window events (ticks, clicks, painting) at once, nested in the caller.
    virtual void processEvents() = 0;

    // Blocks until answered. The text is shown as it is, never as markup.
    virtual MessageAnswer message(QWidget* owner, const QString& text, const QString& title,
                                  MessageButtons buttons, MessageIcon icon) = 0;

    // filter in Qt's form, e.g. "文本文件 (*.txt)"; the dialog starts in folder;
    // nothing on cancel. Saving asks before overwriting.
    virtual std::optional<QString> saveFileName(QWidget* owner, const QString& caption,
                                                const QString& filter, const QString& folder) = 0;
    virtual std::optional<QString> openFileName(QWidget* owner, const QString& caption,
                                                const QString& filter, const QString& folder) = 0;

    // Face, size, bold, italic, underline and strikeout; nothing on cancel.
    virtual std::optional<QFont> chooseFont(QWidget* owner, const QFont& initial) = 0;

    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual bool clipboardHasText() = 0;
    virtual QString clipboardText() = 0;

    // Plays a WAV file without waiting; a new sound cuts the last. A missing
    // file or no sound device is silent.
    virtual void playSound(const QString& path) = 0;

    // The hourglass while busy, the normal pointer after; shown at once.
    virtual void setBusyPointer(bool busy) = 0;
    // Does not wait.
    virtual void beep() = 0;
};

}  // namespace lz
