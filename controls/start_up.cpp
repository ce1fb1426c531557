/*
 * Turns the outcome of SingleInstance::start into the start's fate: whether it goes on or exits
 * with a status, telling the user why first. Later, once the window exists, it opens the server so
 * that the running window answers later starts.
 */
#include "controls/start_up.h"

#include "model/state_file_messages.h"

namespace lz {

StartUp::StartUp(const QString& stateFile, const QString& runtimeFolder)
    : stateFile_(stateFile), instance_(stateFile, runtimeFolder) {}

std::optional<int> StartUp::decide(const ActivationTokens& tokens, int answerWaitMs, const Reports& reports) {
    // The message builders take UTF-16, so the path is converted once here.
    const std::u16string path = stateFile_.toStdU16String();
    switch (instance_.start(tokens, answerWaitMs)) {
        case InstanceStart::Alone: return std::nullopt;
        // Status 0: another calculator has shown itself, so this start ends quietly. The refusing
        // cases below end with 1 after a message box, while Unguarded only notes the problem on
        // standard error and runs.
        case InstanceStart::BroughtForward: return 0;
        case InstanceStart::NotAnswered:
            reports.tell(QString::fromStdU16String(calculatorNotAnsweringMessage(path)));
            return 1;
        case InstanceStart::OnOtherHost:
            reports.tell(QString::fromStdU16String(
                calculatorOnOtherHostMessage(path, instance_.holderHost().toStdU16String())));
            return 1;
        case InstanceStart::Unguarded:
            reports.note(QString::fromStdU16String(
                stateFileNotLockedMessage(path, instance_.lockProblem().toStdU16String())));
            return std::nullopt;
    }
    // This is reached only by a value outside the enum, and it lets that start run.
    return std::nullopt;
}

void StartUp::answerLaterStarts(SingleInstance::ShowRequest bringForward) {
    // listen's false is dropped because listen has already noted the failure on standard error,
    // and the window runs on without a server.
    instance_.listen(std::move(bringForward));
}

}  // namespace lz
