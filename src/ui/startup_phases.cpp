/*
 * Prints a named startup mark with wall-clock nanoseconds to stderr, only while
 * HOURLEAF_STARTUP_PHASES is set.
 */
#include "ui/startup_phases.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>

namespace hl::ui {

void markStartupPhase(const char* name) {
    // Read once, at the first call; setting the variable afterwards changes nothing.
    static const bool on = qEnvironmentVariableIsSet("HOURLEAF_STARTUP_PHASES");
    if (!on) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "startup_phase=%s at_ns=%lld\n", name, static_cast<long long>(ns));
}

}  // namespace hl::ui
