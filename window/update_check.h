#pragma once

class QWidget;

namespace lz {

// The start-up check for a newer version. True when it has started a separate
// updater and the calculator must end. No update channel exists yet: false.
bool checkForUpdate(int code, QWidget* window, bool atStart);

}  // namespace lz
