#!/usr/bin/env bash
# What the program loads before its first paint decides how fast it starts:
# neither Qt Multimedia (and the sound server's libraries behind it), nor Qt
# Print Support, nor libsodium (opened when a password is first set or
# checked), nor any image-format plugin may be among it. After the first
# paint the output probe loads for the sound device check; Qt Multimedia
# waits for the first cue, so a settled start with no cue has not loaded it.
# The work left until after the first paint (the phases the program names
# "deferred:" when HOURLEAF_STARTUP_PHASES is set) must run after it, and run.
#
#   tests/startup/check_first_paint.sh <build-dir>
set -uo pipefail

build=${1:?usage: check_first_paint.sh <build-dir>}
program=$build/app/hourleaf
[ -x "$program" ] || { echo "FAIL: no program at $program"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A private data folder too: a card kept by an earlier run would be offered.
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
export XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
failures=0

loaded() {  # the files the dynamic loader opened during one run
  env "$1=1" LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/ld" "$program" >/dev/null 2>&1
  local rc=$?
  cat "$tmp"/ld.* 2>/dev/null | grep -o 'file=[^ ]*' | sort -u
  rm -f "$tmp"/ld.*
  return $rc
}

# none_of <files loaded> <when> <pattern>...: none of the patterns is among them.
none_of() {
  local files=$1 when=$2 pattern
  shift 2
  for pattern in "$@"; do
    if grep -q "$pattern" <<<"$files"; then
      echo "FAIL: $pattern is loaded $when"
      failures=$((failures + 1))
    else
      echo "ok: no $pattern $when"
    fi
  done
}

first=$(loaded HOURLEAF_QUIT_AT_FIRST_PAINT) || { echo "FAIL: the program did not start"; exit 1; }
none_of "$first" "before the first paint" libQt6Multimedia libpulse imageformats/ libhourleaf_sound \
  libhourleaf_output_probe libQt6PrintSupport libhourleaf_print libsodium

settled=$(loaded HOURLEAF_QUIT_WHEN_SETTLED) || { echo "FAIL: the program did not settle"; exit 1; }
if grep -q libhourleaf_output_probe <<<"$settled"; then
  echo "ok: the output probe loads after the first paint"
else
  echo "FAIL: the output probe was not loaded after the first paint"
  failures=$((failures + 1))
fi
none_of "$settled" "while no cue has played" libQt6Multimedia libhourleaf_sound.so

# The phases in the order they ran: "<name>" per line.
phases=$(HOURLEAF_STARTUP_PHASES=1 HOURLEAF_QUIT_WHEN_SETTLED=1 "$program" 2>&1 >/dev/null |
  sed -n 's/^startup_phase=\([^ ]*\) at_ns=[0-9]*$/\1/p')
painted=$(grep -nx first_paint <<<"$phases" | cut -d: -f1)
if [ -z "$painted" ]; then
  echo "FAIL: no first_paint among the phases: $(echo $phases)"
  failures=$((failures + 1))
else
  early=$(head -n "$painted" <<<"$phases" | grep '^deferred:' || true)
  if [ -n "$early" ]; then
    echo "FAIL: before the first paint: $(echo $early)"
    failures=$((failures + 1))
  else
    echo "ok: nothing deferred runs before the first paint"
  fi
  for work in session_wiring window_icon sound_check kept_cards; do
    if tail -n "+$painted" <<<"$phases" | grep -qx "deferred:$work"; then
      echo "ok: $work after the first paint"
    else
      echo "FAIL: $work did not run after the first paint"
      failures=$((failures + 1))
    fi
  done
fi

[ "$failures" -eq 0 ]
