/*
 * Starts the font reader thread as soon as the object is made; it sets finished_ once fontconfig
 * and Qt's families are read.
 */
#include "controls/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <QFontDatabase>
#include <QStringList>

namespace lz {

FontWarmUp::FontWarmUp()
    : reader_([this] {
          pthread_setname_np(pthread_self(), "lzcalc-fonts");  // for debuggers and top
          FcInit();
          (void)QFontDatabase::families();
          finished_.store(true, std::memory_order_release);
      }) {}

}  // namespace lz
