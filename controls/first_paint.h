#pragma once
// Work that the window's first paint does not need waits until after it, so
// that the window shows sooner.
#include <QString>

#include <functional>

class QWidget;

namespace lz {

// Runs `work` once, from the event loop, after the shown top-level `window`
// was first exposed (and so painted).
void afterFirstPaint(QWidget& window, std::function<void()> work);

// When LZCALC_MAPS_AT_FIRST_PAINT names a file, writes the files mapped in
// the process there and returns true: tests check what start-up loads.
bool writeMappedFilesIfAsked();

}  // namespace lz
