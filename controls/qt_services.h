#pragma once
// The services over Qt Widgets and the X11/Wayland desktop; sounds go to a
// SoundOutput.
#include "controls/services.h"
#include "controls/sound_module.h"

namespace lz {

// A timer on Qt's event loop, for windows made without services too.
std::unique_ptr<Timer> makeQtTimer(bool singleShot, std::function<void()> tick);

class QtServices : public Services {
public:
    using SoundOutputMaker = std::function<std::unique_ptr<SoundOutput>()>;
    // The sound output is made at the first sound that names a file.
    explicit QtServices(SoundOutputMaker makeSoundOutput = loadSoundModule);
    ~QtServices() override;

    void keepOnTop(QWidget* window, bool on) override;
    std::unique_ptr<Timer> createTimer(bool singleShot, std::function<void()> tick) override;
    void processEvents() override;
    MessageAnswer message(QWidget* owner, const QString& text, const QString& title,
                          MessageButtons buttons, MessageIcon icon) override;
    std::optional<QString> saveFileName(QWidget* owner, const QString& caption,
                                        const QString& filter, const QString& folder) override;
    std::optional<QString> openFileName(QWidget* owner, const QString& caption,
                                        const QString& filter, const QString& folder) override;
    std::optional<QFont> chooseFont(QWidget* owner, const QFont& initial) override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    bool clipboardHasText() override;
    QString clipboardText() override;
    void playSound(const QString& path) override;
    void setBusyPointer(bool busy) override;
    void beep() override;

private:
    SoundOutputMaker makeSoundOutput_;
    std::unique_ptr<SoundOutput> sound_;
    bool busy_ = false;
};

}  // namespace lz
