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
# Bad values of the payroll options, each named with its reason.
printf 'Employee,Employee ID,Rate,Overtime Rule\r\nAnn,,abc,\r\n' >"$tmp/bad_roster.csv"
while IFS='|' read -r reason args; do
  # shellcheck disable=SC2086
  usage_case $args
  grep -qF -- "$reason" "$tmp/err" || fail "no reason \"$reason\" for: $args: $(cat "$tmp/err")"
done <<CASES
--overtime-rule monthly: not one of weekly, daily|--summary --overtime-rule monthly crew
--workday-gap 0: not above 0|--summary --workday-gap 0 crew
--workday-gap 25: not above 0|--summary --workday-gap 25 crew
--workday-gap 6.33: not a whole number of minutes|--summary --workday-gap 6.33 crew
--workday-gap x: not a number|--summary --workday-gap x crew
--consecutive-day 8: not a whole number from 2 to 7|--summary --consecutive-day 8 crew
--consecutive-day 1:|--summary --consecutive-day 1 crew
--consecutive-day 7.5:|--summary --consecutive-day 7.5 crew
--daily-double-after 9: below the daily overtime hours|--summary --daily-after 10 --daily-double-after 9 crew
--daily-after abc: not a number|--payroll --daily-after abc crew
--roster $tmp/missing.csv:|--summary --roster $tmp/missing.csv crew
line 2|--payroll --roster $tmp/bad_roster.csv crew
--by-employee goes with --summary|--by-employee crew
--by-employee goes with --summary|--payroll --by-employee crew
--payroll needs files or folders|--payroll
go apart|--payroll --summary crew
pay options go with|--csv crew/a_regular.hlc --overtime-rule daily
CASES

# An option given twice would let the last one win unseen (--csv A --csv B
# printed B): every option that takes a value, each named.
printf 'Employee,Employee ID,Rate,Overtime Rule\r\n' >"$tmp/roster.csv"
for option in "csv crew/a_regular.hlc" "rate 10" "overtime-after 40" "overtime-factor 1.5" \
  "rounding minute" "roster $tmp/roster.csv" "overtime-rule weekly" "workday-gap 6" \
  "daily-after 8" "daily-double-after 12" "consecutive-day 7"; do
  set -- $option
  usage_case --summary "--$1" "$2" "--$1=$2" crew
  grep -q -- "--$1 is given more than once" "$tmp/err" || fail "the repeated --$1 is not named: $(cat "$tmp/err")"
done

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
# With no arguments at all (as from the desktop's menu), the same line.
run
expect_status $? 1 "the window with no arguments and no display"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^hourleaf: no display' "$tmp/err" ||
  fail "no display with no arguments is not one clear line: $(cat "$tmp/err")"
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

# By employee: a line per employee with the rounding over time pointed out.
run --summary --by-employee --rate 10 crew
expect_status $? 1 "by employee, with a broken card"
grep -q $'^\xEF\xBB\xBFEmployee,Employee ID,Terms,Cards,Paid Hours,' "$tmp/out" || fail "by employee: header: $(head -1 "$tmp/out")"
grep -qF $'"Lee, Sam",,defaults,1,24.33,24:20,24:20,-0.2,24.33,0.00,0.00,10.00,243.30,lost time to rounding overall\r' "$tmp/out" ||
  fail "by employee: the line losing time: $(cat "$tmp/out")"
grep -qF $'Total,,,5,82.99,82:59,83:00,-0.6,77.99,5.00,0.00,,854.90,"5 employees, 0 without figures, 1 refused"\r' "$tmp/out" ||
  fail "by employee: total: $(tail -1 "$tmp/out")"

# The payroll export with a roster: Dana under the daily rule (7 hours a
# workday: five days of 9 hours are 35 regular and 10 overtime) at her own
# rate; Crew 12 with an ID at the default rate and rule; the rest defaults.
printf '\xEF\xBB\xBFEmployee,Employee ID,Rate,Overtime Rule\r\nDana \xC3\x98deg\xC3\xA5rd,D-1,20,daily\r\ncrew  12,C-12,,\r\n' >"$tmp/roster.csv"
run --payroll --roster "$tmp/roster.csv" --rate 10 --daily-after 7 crew
expect_status $? 1 "payroll, with a broken card"
printf '\xEF\xBB\xBFEmployee ID,Employee,Regular Hours,Overtime Hours,Double Time Hours,Rate,Gross Pay\r\n,'"'"'=SUM(A1),0.66,0.00,0.00,10.00,6.60\r\nC-12,crew  12,8.50,0.00,0.00,10.00,85.00\r\nD-1,Dana \xC3\x98deg\xC3\xA5rd,35.00,10.00,0.00,20.00,1000.00\r\n,"Lee, Sam",24.33,0.00,0.00,10.00,243.30\r\n,Upper Case,4.50,0.00,0.00,10.00,45.00\r\n' >"$tmp/payroll.csv"
cmp -s "$tmp/out" "$tmp/payroll.csv" || { fail "payroll CSV"; diff <(cat -A "$tmp/payroll.csv") <(cat -A "$tmp/out"); }
# The default rule for everyone: the same card under --overtime-rule daily.
run --payroll --overtime-rule daily --daily-after 7 --rate 10 crew/b_overtime.hlc
expect_status $? 0 "payroll under the daily rule"
grep -qF $',Dana \xC3\x98deg\xC3\xA5rd,35.00,10.00,0.00,10.00,500.00\r' "$tmp/out" || fail "daily rule by default: $(cat "$tmp/out")"

# The same card twice under two names: counted, and pointed out.
mkdir "$tmp/twice"
cp crew/a_regular.hlc "$tmp/twice/1.hlc"
cp crew/a_regular.hlc "$tmp/twice/2.hlc"
run --payroll "$tmp/twice"
expect_status $? 0 "payroll with a duplicate"
grep -qF ",Crew 12,17.00,0.00,0.00,," "$tmp/out" || fail "duplicate: payroll line: $(cat "$tmp/out")"
grep -qF "$tmp/twice/2.hlc: possible duplicate of $tmp/twice/1.hlc" "$tmp/err" || fail "duplicate not told: $(cat "$tmp/err")"
run --summary "$tmp/twice"
grep -qF "possible duplicate of $tmp/twice/1.hlc" "$tmp/out" || fail "duplicate not noted in the crew CSV: $(cat "$tmp/out")"

run --help
expect_status $? 0 "--help"
grep -q -- '--summary' "$tmp/out" || fail "--help does not describe --summary"

[ "$failures" -eq 0 ] && echo "PASS: command-line summary" || exit 1
