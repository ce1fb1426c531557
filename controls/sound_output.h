#pragma once
// Where QtServices sends the key sounds and spoken keys. The real output,
// over Qt Multimedia, is a module of its own (multimedia_sound_output.cpp, the
// one file that uses that Qt module), loaded at the first sound so that
// Qt Multimedia and the sound libraries under it stay out of the start-up;
// tests give their own.
#include <QObject>
#include <QString>

#include <memory>

namespace lz {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether any device can play; asked before every sound, since one may be
    // plugged in or taken away while the program runs.
    virtual bool hasDevice() = 0;
    // Starts the WAV file and returns at once; path names a regular file.
    virtual void play(const QString& path) = 0;
    // Stops what play started last, if it still sounds.
    virtual void stop() = 0;
};

// What the sound module offers.
class SoundOutputFactory {
public:
    virtual ~SoundOutputFactory() = default;
    virtual std::unique_ptr<SoundOutput> makeSoundOutput() = 0;
};

}  // namespace lz

// The module's Q_PLUGIN_METADATA names the same id.
Q_DECLARE_INTERFACE(lz::SoundOutputFactory, "cn.lanzhou.lzcalc.SoundOutputFactory/1")
