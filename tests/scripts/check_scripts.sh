#!/usr/bin/env bash
# The repository's own scripts: a failed configure of the fuzz build is not
# taken for a finished one on the next run, and no pipeline in a script run
# under pipefail ends with a reader that stops early (grep -q, head), which
# kills the writer with SIGPIPE now and then and fails the pipeline at random.
#
#   tests/scripts/check_scripts.sh
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Configured with a compiler that is not there, twice: both runs must fail in
# the configure, and the second must configure again rather than build from
# what the first left behind.
for attempt in 1 2; do
  FUZZ_BUILD="$tmp/fuzz" FUZZ_CXX="$tmp/no-such-clang++" "$root/fuzz/run.sh" 1 >"$tmp/out" 2>"$tmp/err"
  status=$?
  [ "$status" -eq 2 ] || fail "run $attempt: exit status $status, expected 2"
  grep 'build.ninja' "$tmp/err" >/dev/null && fail "run $attempt built from a failed configure: $(head -c 300 "$tmp/err")"
  grep -i 'CMAKE_CXX_COMPILER\|compiler' "$tmp/err" >/dev/null ||
    fail "run $attempt: the configure's failure is not shown: $(head -c 300 "$tmp/err")"
done
[ ! -e "$tmp/fuzz/CMakeCache.txt" ] || fail "a failed configure left its cache"

# Pipelines into readers that stop early, in the scripts set -o pipefail.
while IFS= read -r script; do
  grep pipefail "$script" >/dev/null || continue
  found=$(grep -nE '\|[[:space:]]*(grep([[:space:]]+-[[:alnum:]]+)*[[:space:]]+-[[:alnum:]]*[qm]|head)\b' "$script" |
    grep -vE '^[0-9]+:[[:space:]]*#')
  [ -z "$found" ] || fail "$script: a reader that stops early under pipefail: $found"
done < <(find "$root/scripts" "$root/fuzz" "$root/tests" "$root/bench" -type f ! -name check_scripts.sh \
  \( -name '*.sh' -o -perm -u+x \) -exec grep -l '^#!.*bash' {} +)

[ "$failures" -eq 0 ] && echo "PASS: scripts" || exit 1
