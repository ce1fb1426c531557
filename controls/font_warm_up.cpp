#include "controls/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace lz {

FontDatabaseWarmUp::FontDatabaseWarmUp() : reader_([] { (void)QFontDatabase::families(); }) {}

}  // namespace lz
