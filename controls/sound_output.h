#pragma once
// Where QtServices sends the key sounds and spoken keys. The real output,
// over Qt Multimedia, lives in multimedia_sound_output.cpp, the one file that
// uses that module; tests give their own.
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

std::unique_ptr<SoundOutput> makeMultimediaSoundOutput();

}  // namespace lz
