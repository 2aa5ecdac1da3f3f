// Marks the moments of start-up, for the start-up benchmark and check.
#pragma once

namespace hl::ui {

// With HOURLEAF_STARTUP_PHASES set, writes "startup_phase=<name> at_ns=<ns>"
// on stderr: the wall clock in nanoseconds, the clock the benchmark reads
// when it starts the program, so the first phase can be told from the exec.
// Otherwise nothing. A name starting "deferred:" is work left until after
// the first paint (marked "first_paint"); the start-up check holds it there.
void markStartupPhase(const char* name);

}  // namespace hl::ui
