// The sound module: the sound output over Qt Multimedia. Every use of that
// Qt module is in this file, behind SoundOutput; the program loads it at the
// first sound (controls/sound_module.h).
#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "controls/sound_output.h"

namespace lz {
namespace {

constexpr int kMaxLoadedSounds = 64;

class MultimediaSoundOutput final : public SoundOutput {
public:
    MultimediaSoundOutput() = default;
    ~MultimediaSoundOutput() override { qDeleteAll(sounds_); }
    MultimediaSoundOutput(const MultimediaSoundOutput&) = delete;
    MultimediaSoundOutput& operator=(const MultimediaSoundOutput&) = delete;

    bool hasDevice() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void play(const QString& path) override {
        QSoundEffect* effect = sounds_.value(path);
        if (!effect) {
            if (sounds_.size() >= kMaxLoadedSounds) {
                playing_ = nullptr;
                qDeleteAll(sounds_);
                sounds_.clear();
            }
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(path));
            sounds_.insert(path, effect);
        }
        // Plays once loaded when still loading; an effect that failed to load stays silent.
        effect->play();
        playing_ = effect;
    }

    void stop() override {
        if (playing_) playing_->stop();
        playing_ = nullptr;
    }

private:
    // Loaded sounds stay loaded, so a repeated key sound starts without delay.
    QHash<QString, QSoundEffect*> sounds_;
    QSoundEffect* playing_ = nullptr;
};

class MultimediaSoundModule final : public QObject, public SoundOutputFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "cn.lanzhou.lzcalc.SoundOutputFactory/1")
    Q_INTERFACES(lz::SoundOutputFactory)

public:
    std::unique_ptr<SoundOutput> makeSoundOutput() override { return std::make_unique<MultimediaSoundOutput>(); }
};

}  // namespace
}  // namespace lz

#include "multimedia_sound_output.moc"
