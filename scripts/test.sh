#!/usr/bin/env bash
# Sets up, builds everything and runs the whole test suite headless:
#   1. a short fuzzing run of every input reader (clang, ASan + UBSan);
#   2. the test suite built with AddressSanitizer and UBSan;
#   3. the test suite of the ordinary build, end-to-end desktop runs included.
# The last lines printed are CTest's summary of step 3.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test

echo "== Fuzzing (short run) =="
fuzz/run.sh -j 2 "${HOURLEAF_FUZZ_SECONDS:-60}"

echo "== Tests under AddressSanitizer and UBSan =="
cmake --preset asan -DHOURLEAF_WERROR=ON >/dev/null
cmake --build --preset asan
# Any sanitizer report ends its test with a failure. The desktop, end of
# session, install and start-up checks drive the program from outside and run
# once, in the ordinary build. Leaks are checked by the fuzz targets; Qt keeps one-time
# allocations to the end.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --preset asan -j2 -E '^(e2e_desktop|e2e_verify|end_of_session|install_layout|install_package|startup_first_paint)$'

echo "== Tests =="
cmake --preset dev -DHOURLEAF_WERROR=ON >/dev/null
cmake --build --preset dev
ctest --preset dev -j2
