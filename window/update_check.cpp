/*
 * Answers every update check with false, ignoring its code, window and start-up flag.
 */
#include "window/update_check.h"

namespace lz {

bool checkForUpdate(int, QWidget*, bool) { return false; }

}  // namespace lz
