#!/usr/bin/env bash
# Step 1 in full: rename by map.tsv, move form1.h, hand edits of comments,
# re-wrap the lines the longer names pushed past 100 columns.
#   step1.sh <repo>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$1"
python3 "$here/rename.py" "$here/map.tsv" .
if [ -f src/form/form1.h ]; then git mv src/form/form1.h src/form/main_form.h; fi
"$here/step1_hand.sh"
"$here/wrap_long.sh" .
