#!/usr/bin/env bash
# Compiles the fuzz targets for syntax only with g++, borrowing the flags of a
# form test from build/dev's compile database.  check_fuzz_syntax.sh <repo>
set -euo pipefail
cd "$1"
flags=$(python3 - <<'PY'
import json, shlex
db = json.load(open('build/dev/compile_commands.json'))
for e in db:
    if e['file'].endswith('tests/form/lifecycle_test.cpp'):
        args = shlex.split(e['command'])[1:]
        out = []
        skip = False
        for a in args:
            if skip: skip = False; continue
            if a in ('-o', '-c'): skip = True; continue
            if a.endswith('.cpp'): continue
            out.append(a)
        print(' '.join(shlex.quote(a) for a in out))
        break
PY
)
for f in fuzz/*.cpp; do
  eval g++ $flags -fsyntax-only "$f" && echo "ok $f"
done
