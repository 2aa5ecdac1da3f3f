#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UBSan) into
# build/fuzz when needed and runs each of them for SECONDS on a copy of its
# seed corpus, so the repository is never changed. Prints one line a target:
#   target=<name> execs=<N> crashes=<K>
# and exits non-zero when any target crashed, leaked, ran out of memory or
# timed out. Crash inputs are kept in build/fuzz/artifacts/<name>/.
#
#   fuzz/run.sh [-j JOBS] [SECONDS] [TARGET...]
#   FUZZ_RUNS=N stops each target after N executions (SECONDS still caps it).
#   FUZZ_CXX names the clang++ to configure with (default clang++-14).
#   FUZZ_BUILD names the build folder (default build/fuzz).
set -euo pipefail

jobs=1
if [ "${1:-}" = "-j" ]; then
  jobs=$2
  shift 2
fi
seconds=${1:-10}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build/fuzz}
all_targets=(card_file corrections_file kept_correction punch_twelve24 punch_decimal tab_date break_numbers form_settings employee_roster)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

mkdir -p "$build"
# build.ninja is written only by a configure that finished; a cache without
# it is what a failed one (a missing compiler or package) leaves, and is
# thrown away so the next run starts afresh instead of failing for good.
if [ ! -f "$build/build.ninja" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++-14}" -DHOURLEAF_FUZZ=ON -DHOURLEAF_TESTS=OFF \
    -DHOURLEAF_BENCH=OFF >"$build.configure.log" 2>&1; then
    cat "$build.configure.log" >&2
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    exit 2
  fi
fi
if ! cmake --build "$build" --target fuzz_all >"$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A small quarantine and no allocation stacks keep the allocation-heavy targets
# fast; rerun a crash input with default options for the full report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME=$work/config

run_target() {
  local t=$1 dir=$work/$1
  mkdir -p "$dir/corpus" "$dir/artifacts"
  cp "$root/fuzz/corpus/$t/"* "$dir/corpus/"
  local extra=()
  [ -z "${FUZZ_RUNS:-}" ] || extra+=("-runs=$FUZZ_RUNS")
  set +e
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$dir/artifacts/" "${extra[@]}" "$dir/corpus" >"$dir/log" 2>&1
  echo $? >"$dir/rc"
  set -e
}

# Targets in batches of `jobs`, each batch in parallel.
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
  for t in "${targets[@]:i:jobs}"; do
    [ -x "$build/fuzz/fuzz_$t" ] || { echo "no fuzz target: $t" >&2; exit 2; }
    run_target "$t" &
  done
  wait
done

failed=0
for t in "${targets[@]}"; do
  dir=$work/$t
  execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$dir/log")
  crashes=$(find "$dir/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  rc=$(cat "$dir/rc")
  echo "target=$t execs=${execs:-0} crashes=$crashes"
  if [ "$crashes" -gt 0 ] || [ "$rc" -ne 0 ]; then
    failed=1
    mkdir -p "$build/artifacts/$t"
    cp "$dir/artifacts/"* "$build/artifacts/$t/" 2>/dev/null || true
    cp "$dir/log" "$build/artifacts/$t/log"
    echo "  $t failed (exit $rc); input and log in build/fuzz/artifacts/$t/" >&2
    grep -m3 -E 'ERROR|runtime error|SUMMARY' "$dir/log" | sed 's/^/  /' >&2 || true
  fi
done
exit $failed
