#!/usr/bin/env bash
# Re-wraps, with clang-format, only the lines longer than 100 columns that
# differ from the given commit (default HEAD), in C++ files under the repo.
#   wrap_long.sh <repo> [commit]
set -euo pipefail
cd "$1"
base=${2:-HEAD}
git diff --name-only "$base" -- '*.h' '*.cpp' '*.cxx' | while read -r f; do
  [ -f "$f" ] || continue
  args=()
  while IFS= read -r n; do args+=("--lines=$n:$n"); done < <(
    git diff -U0 "$base" -- "$f" | awk '
      /^@@/ { split($3, a, ","); sub(/^\+/, "", a[1]); line = a[1]; next }
      /^\+\+\+/ { next }
      /^\+/ { if (length($0) > 101) print line; line++ }')
  if [ ${#args[@]} -gt 0 ]; then
    clang-format-14 -i --style=file "${args[@]}" "$f"
    echo "$f: ${#args[@]}"
  fi
done
