/*
 * Provides one shared do-nothing progress, whose step never asks to stop, for powers run without a
 * display.
 */
#include "engine/progress.h"

namespace lz {
namespace {

class NullProgress final : public PowerProgress {
public:
    void begin(std::u16string_view, int, int, bool) override {}
    bool step(int) override { return false; }
    void close() override {}
};

}  // namespace

PowerProgress& nullProgress() {
    static NullProgress progress;
    return progress;
}

}  // namespace lz
