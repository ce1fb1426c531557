#pragma once
// Whether this start becomes the calculator of its state file, decided before
// its window exists: a start that gives way never shows a window and never
// takes a key. A start that finds the lock held asks the running calculator
// to show itself and ends; one that can have no lock runs unguarded.
#include <QString>

#include <functional>
#include <optional>

#include "controls/single_instance.h"

namespace lz {

class StartUp {
public:
    // tell: a message the user must see (a message box); note: one for
    // standard error.
    struct Reports {
        std::function<void(const QString&)> tell;
        std::function<void(const QString&)> note;
    };

    explicit StartUp(const QString& stateFile, const QString& runtimeFolder = {});

    // None: this start runs. Otherwise the status to end with, after the
    // user has been told why. Waits at most answerWaitMs for a running
    // calculator's answer.
    std::optional<int> decide(const ActivationTokens& tokens, int answerWaitMs, const Reports& reports);

    // Once the window is painted: later starts bring it forward.
    void answerLaterStarts(SingleInstance::ShowRequest bringForward);

private:
    QString stateFile_;
    SingleInstance instance_;
};

}  // namespace lz
