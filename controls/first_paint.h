#pragma once
// Work that the window's first paint does not need waits until after it, so
// that the window shows sooner.
#include <functional>

class QWidget;

namespace lz {

// Runs `work` once, from the event loop, after the shown top-level `window`
// was first exposed (and so painted).
void afterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace lz
