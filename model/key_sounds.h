#pragma once
// Which sound file a typed key plays: a click, or in voice mode the spoken
// digit or sign.
#include <optional>
#include <string>

#include "model/state_record.h"

namespace lz {

// Sounds are on unless keySound is empty or "没声".
bool soundsOn(const StateRecord& record);

// The file for a key's final code (after input replacement; 0 after an
// evaluation), or nothing.
std::optional<std::u16string> keySoundFor(char16_t code, const StateRecord& record);

// The file Enter plays before the line is evaluated, or nothing.
std::optional<std::u16string> enterSoundFor(const StateRecord& record);

}  // namespace lz
