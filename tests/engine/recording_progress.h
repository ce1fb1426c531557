#pragma once
// A progress display that records what a power tells it and can ask to stop
// at one step.
#include <string>
#include <vector>

#include "engine/progress.h"

namespace lz {

class RecordingProgress final : public PowerProgress {
public:
    explicit RecordingProgress(int stopAt = 0) : stopAt_(stopAt) {}

    void begin(std::u16string_view caption, int minimum, int maximum, bool allowStop) override {
        ++setups;
        this->caption = caption;
        this->minimum = minimum;
        this->maximum = maximum;
        this->allowStop = allowStop;
    }
    bool step(int step) override {
        steps.push_back(step);
        return step == stopAt_;
    }
    void close() override { ++closes; }

    int setups = 0;
    std::u16string caption;
    int minimum = 0;
    int maximum = 0;
    bool allowStop = false;
    std::vector<int> steps;
    int closes = 0;

private:
    int stopAt_;
};

}  // namespace lz
