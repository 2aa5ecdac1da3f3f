#!/usr/bin/env bash
# Sets up, builds and starts Hourleaf Calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/hourleaf "$@"
