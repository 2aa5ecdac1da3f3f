#!/usr/bin/env bash
# The crew summary and card CSV on the command line, run as a clerk would,
# with no display at all: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM.
# A window system asked for would abort the run. Compares the output on the
# fixture folder with the expected CSV, checks the exit statuses and that a
# named pipe is refused rather than waited on.
#
#   tests/command_line/check_summary.sh <build-dir>
set -uo pipefail

build=${1:?usage: check_summary.sh <build-dir>}
program=$build/app/hourleaf
[ -x "$program" ] || { echo "FAIL: no program at $program"; exit 1; }
data=$(cd "$(dirname "$0")/../data" && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program headless with a private home and config folder (to see
# that nothing is written there) and a time limit (a hang is a failure).
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
    HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
    timeout 20 "$program" "$@" >"$tmp/out" 2>"$tmp/err"
}
mkdir -p "$tmp/home"

expect_status() {  # expected-status description
  local got=$1 want=$2 what=$3
  [ "$got" -eq "$want" ] || { fail "$what: exit status $got, expected $want"; sed 's/^/  stderr: /' "$tmp/err"; }
}

# The fixture folder, named relative to tests/data so the paths in the CSV
# are the same wherever the tree is.
cd "$data" || exit 1
run --summary --rate 10 crew
expect_status $? 1 "fixture folder with a broken card"
cmp -s "$tmp/out" "$data/crew_summary.csv" || { fail "crew CSV differs from crew_summary.csv"; diff <(cat -A "$data/crew_summary.csv") <(cat -A "$tmp/out"); }
grep -q '^crew/e_broken.hlc: The file is not an Hourleaf card' "$tmp/err" || fail "refused file not listed on stderr: $(cat "$tmp/err")"
[ "$(grep -c . "$tmp/err")" -eq 1 ] || fail "stderr holds more than the refused file: $(cat "$tmp/err")"
written=$(find "$tmp/config" "$tmp/data" "$tmp/home" -mindepth 1 2>/dev/null)
[ -z "$written" ] || fail "files were written: $written"

run --summary crew/a_regular.hlc crew/b_overtime.hlc crew/a_regular.hlc
expect_status $? 0 "every file read"
[ "$(grep -c '^Card,' "$tmp/out")" -eq 2 ] || fail "the same file named twice should count once"
grep -q '^Total,,,,7,53.50,53:30,53:30,0,48.50,5.00,,40.00,1.50,,0,' "$tmp/out" || fail "totals of two cards: $(tail -1 "$tmp/out")"

run --csv crew/a_regular.hlc
expect_status $? 0 "--csv of one card"
cmp -s "$tmp/out" "$data/crew12_card.csv" || { fail "card CSV differs from crew12_card.csv"; cat -A "$tmp/out"; }

# A named pipe with no writer: refused at once, never waited on.
mkfifo "$tmp/pipe.hlc"
run --summary "$tmp/pipe.hlc" crew/a_regular.hlc
status=$?
[ "$status" -ne 124 ] || fail "the run hung on a named pipe"
expect_status $status 1 "a named pipe among the files"
grep -q 'named pipe' "$tmp/err" || fail "the pipe's reason is not given: $(cat "$tmp/err")"
[ "$(grep -c '^Card,' "$tmp/out")" -eq 1 ] || fail "the other card was not summarized after the pipe"

# Output that cannot be written (a full disk) is a failed run, not a success.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --summary crew/a_regular.hlc \
  >/dev/full 2>"$tmp/err"
expect_status $? 1 "output to a full disk"
grep -q 'writing the output failed' "$tmp/err" || fail "a failed write is not reported: $(cat "$tmp/err")"

# An empty folder: a total line of zeros, nothing refused.
mkdir "$tmp/empty"
run --summary "$tmp/empty"
expect_status $? 0 "empty folder"
[ "$(wc -l <"$tmp/out")" -eq 2 ] || fail "empty folder: expected header and total only"

# Usage errors: status 2 and the usage text.
usage_case() {
  run "$@"
  local status=$?
  expect_status $status 2 "usage error for: $*"
  grep -q '^usage: hourleaf --summary' "$tmp/err" || fail "no usage text for: $*"
  [ ! -s "$tmp/out" ] || fail "output written on a usage error for: $*"
}
usage_case --summary
usage_case --summary --rate abc crew
usage_case --summary --rate 15,5 crew
usage_case --summary --overtime-factor 0.5 crew
usage_case --summary --rounding half crew
usage_case --summary --csv crew/a_regular.hlc crew
usage_case --csv
usage_case --rate 10 crew
usage_case --summary --no-such-option crew
# An option given twice would let the last one win unseen.
usage_case --csv crew/a_regular.hlc --csv crew/b_overtime.hlc
usage_case --summary --rate 10 --rate 12 crew
grep -q -- '--rate is given more than once' "$tmp/err" || fail "the repeated option is not named: $(cat "$tmp/err")"

# Without --summary or --csv the window is wanted, and there is no display:
# an unknown option is still a usage error, and a card to open is one clear
# line, never an abort of the window system.
run --bogus
expect_status $? 2 "unknown option for the window"
grep -q "Unknown option 'bogus'" "$tmp/err" || fail "the unknown option is not named: $(cat "$tmp/err")"
run crew/a_regular.hlc
expect_status $? 1 "the window without a display"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^hourleaf: no display' "$tmp/err" ||
  fail "no display is not one clear line: $(cat "$tmp/err")"
# A display named that does not answer: Qt's own start fails, still one line.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4093 HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
  timeout 20 "$program" crew/a_regular.hlc >"$tmp/out" 2>"$tmp/err"
expect_status $? 1 "a display that does not answer"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^hourleaf: no display' "$tmp/err" ||
  fail "a display that does not answer is not one clear line: $(cat "$tmp/err")"

# A reader that stops early (| head): the rest of the output cannot be
# written, which is status 1 and said so, not a silent death by SIGPIPE. The
# output is many times a pipe's size, so the program is still writing then.
mkdir "$tmp/many"
for i in $(seq 1000 2500); do cp crew/a_regular.hlc "$tmp/many/$i.hlc"; done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --summary "$tmp/many" 2>"$tmp/err" |
  head -n 1 >/dev/null
status=${PIPESTATUS[0]}
expect_status "$status" 1 "output cut short by the reader"
grep -q 'writing the output failed' "$tmp/err" || fail "a cut-short output is not reported: $(cat "$tmp/err")"

# Names as the system gives them: bytes that are not UTF-8 still open (a
# folder and a file so named), and a name cannot split a refusal line or
# send the terminal an escape sequence.
odd_folder=$tmp/$'fold\xffer'
mkdir "$odd_folder"
cp crew/a_regular.hlc "$odd_folder/"$'\xfe.hlc'
cp crew/b_overtime.hlc "$tmp/"$'card\xff.hlc'
run --summary "$odd_folder" "$tmp/"$'card\xff.hlc'
expect_status $? 0 "names that are not UTF-8"
[ "$(grep -c '^Card,' "$tmp/out")" -eq 2 ] || fail "cards with names that are not UTF-8 were not read: $(cat "$tmp/out" "$tmp/err")"
run --csv "$tmp/"$'card\xff.hlc'
expect_status $? 0 "--csv of a name that is not UTF-8"
hostile=$'bad\nname\e[31m\xff.hlc'
cp crew/e_broken.hlc "$tmp/$hostile"
run --summary "$tmp/$hostile"
expect_status $? 1 "a refused card with a hostile name"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "a name split the refusal line: $(cat -A "$tmp/err")"
grep -qF 'bad\nname\x1b[31m\xff.hlc: The file is not an Hourleaf card' "$tmp/err" ||
  fail "the name is not escaped on stderr: $(cat -A "$tmp/err")"
# In the CSV the name keeps its line break, inside a quoted cell.
[[ $(cat "$tmp/out") == *$'Refused,"'"$tmp/bad"$'\nname\e[31m\xef\xbf\xbd.hlc",'* ]] ||
  fail "the CSV's File cell is not the quoted name: $(cat -A "$tmp/out")"

run --help
expect_status $? 0 "--help"
grep -q -- '--summary' "$tmp/out" || fail "--help does not describe --summary"

[ "$failures" -eq 0 ] && echo "PASS: command-line summary" || exit 1
