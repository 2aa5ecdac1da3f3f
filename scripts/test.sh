#!/usr/bin/env bash
# Sets up, builds everything and runs the whole test suite headless.
# The last line printed is CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
cmake --preset dev -DHOURLEAF_WERROR=ON >/dev/null
cmake --build --preset dev
ctest --preset dev -j2
