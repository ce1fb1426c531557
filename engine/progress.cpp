#include "engine/progress.h"

namespace lz {
namespace {

class NullProgress final : public PowerProgress {
public:
    void 设置(std::u16string_view, int, int, bool) override {}
    bool 过程(int) override { return false; }
    void close() override {}
};

}  // namespace

PowerProgress& nullProgress() {
    static NullProgress progress;
    return progress;
}

}  // namespace lz
