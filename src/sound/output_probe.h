// The one entry point of the output probe module: the output device check
// through the sound server's client library alone, no Qt. The program finds
// it by name with QLibrary after its window shows.
#pragma once

namespace hl::sound {

// How many output devices the sound server offers, as Qt Multimedia would
// list them; -1 when no server answered within the time given.
using CountOutputDevices = int (*)(int timeoutMs);

inline constexpr const char* kProbeModuleName = "hourleaf_output_probe";
inline constexpr const char* kProbeSymbol = "hourleaf_count_output_devices";

}  // namespace hl::sound
