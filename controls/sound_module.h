#pragma once
// Finds and loads the sound module: beside the executable (a build tree, a
// portable copy), else in the module folder of an installed program
// (<prefix>/lib/<multiarch>/lzcalc/).
#include <QString>

#include <memory>

#include "controls/sound_output.h"

namespace lz {

// A module's path for an executable in executableFolder; empty when it is
// in neither place.
QString programModulePath(const QString& executableFolder, const QString& moduleName);
QString soundModulePath(const QString& executableFolder);

// The module's output; a silent one (no device) when the module cannot be
// loaded, which is told once on standard error.
std::unique_ptr<SoundOutput> loadSoundModuleFrom(const QString& modulePath);

// loadSoundModuleFrom the module of the running program.
std::unique_ptr<SoundOutput> loadSoundModule();

}  // namespace lz
