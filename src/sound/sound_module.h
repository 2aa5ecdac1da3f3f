// The one entry point of the sound module. The program finds it by name with
// QLibrary, so Qt Multimedia and the sound server's libraries are only
// mapped once the first cue plays (see output_probe.h for the device check).
#pragma once

#include <functional>
#include <string>

#include "form/services.h"
#include "prefs/cues.h"

namespace hl::sound {

using CueFinder = std::function<std::string(hl::prefs::Cue)>;

// Makes the module's sound service; the caller owns it and must delete it
// before the module could be unloaded.
using CreateSounds = hl::form::Sounds* (*)(const CueFinder* finder);

inline constexpr const char* kModuleName = "hourleaf_sound";
inline constexpr const char* kCreateSymbol = "hourleaf_create_sounds";

}  // namespace hl::sound
