#!/usr/bin/env bash
# A card typed into the real program survives its end from outside. The
# program runs in a private X server and is driven from the keyboard:
#   1. a card with one row and the IN of a second; Exit, and while its save
#      question is open, SIGTERM (a shutdown): the program ends at once, the
#      settings are written and the card is kept in the user's data folder;
#   2. the next start offers it; Yes puts it back, waiting for the OUT; the
#      OUT is typed, then SIGHUP (a logout) keeps the finished card;
#   3. the next start offers that one; No discards it, and Exit ends normally.
#
#   tests/session/check_end_of_session.sh <build-dir>
set -uo pipefail

build=$(cd "${1:?usage: check_end_of_session.sh <build-dir>}" && pwd)
app=$build/app/hourleaf
for tool in Xvfb openbox xdotool xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh --test installs it)"
    exit 1
  fi
done
[ -x "$app" ] || { echo "FAIL: $app is not built"; exit 1; }

tmp=$(mktemp -d)
pids=()
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A fresh user: no settings, no kept cards, no session of the machine's own.
mkdir -p "$tmp"/{home,config,data,run,log}
chmod 700 "$tmp/run"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
export XDG_RUNTIME_DIR=$tmp/run LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER PULSE_SERVER WAYLAND_DISPLAY
settings_file=$XDG_CONFIG_HOME/Hourleaf/Hourleaf.conf
kept_folder=$XDG_DATA_HOME/hourleaf/recovered

. "$(dirname "$0")/../support/desktop_session.sh"

start_display

# --- helpers ----------------------------------------------------------

start_program() {
  "$app" >>"$tmp/log/app.log" 2>&1 &
  app_pid=$!
  main=""
  wait_for 30 eval 'main=$(visible_named "^Hourleaf Calculator$" | sed -n 1p); [ -n "$main" ]' ||
    fail "the main window did not appear"
}

focus_main() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1
  wait_for 10 has_focus "$main" || fail "the main window did not take the keyboard"
  settle 1
}

# Waits for the question box titled with the application's title, checks
# that it took the keyboard, answers with the key and waits for it to close
# and, unless the answer ends the program, for the main window to have the
# keyboard back.
answer_box() {
  local key=$1 ending=${2:-} w=""
  wait_for 20 eval 'w=$(find_box "^Hourleaf Calculator$")' || fail "no question box appeared"
  wait_for 10 has_focus "$w" || fail "the question box did not take the keyboard"
  keys "$key"
  wait_for 20 is_gone "$w" || fail "the question box stayed open"
  [ -n "$ending" ] && return 0
  wait_for 10 has_focus "$main" || fail "the main window did not get the keyboard back"
  settle
}

# Waits until the program has read every key sent so far: it opens its
# Hourleaf menu, one more window, only after the keys before. Escape closes it.
windows_of_app() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
caught_up() {
  local before
  before=$(windows_of_app)
  keys alt+h
  wait_for 20 eval '[ "$(windows_of_app)" -gt "$before" ]' || fail "the program does not take keys"
  keys Escape
  wait_for 20 eval '[ "$(windows_of_app)" -eq "$before" ]' || fail "the menu stayed open"
}

# Sends the signal; the program must end by itself, at once and cleanly.
end_with() {
  kill -s "$1" "$app_pid"
  wait_for 10 app_ended || fail "the program did not end on SIG$1"
  wait "$app_pid"
  local status=$?
  app_pid=""
  expect_eq "exit status after SIG$1" "$status" 0
}

kept_cards() { find "$kept_folder" -name '*.hlc' 2>/dev/null | sort; }
file_row() { tr '\r' '\n' <"$1" | sed -n "$(($2 + 1))p" | sed '1s/^"//'; }

# --- 1. a shutdown ----------------------------------------------------

step "start a card: one row and the IN of a second"
start_program
focus_main
keys space  # "Start Hourleaf" has the focus
settle
typed "Crew 12"
keys Return  # today's date goes into the date box
settle 0.2
keys Return
settle 0.2
keys space  # OK
settle
punch 8/    # the slash types "a"
punch '12*' # the asterisk types "p"
punch 1230p
keys alt+h
settle 0.3
keys x  # Exit: the card has a total, so the save question comes
wait_for 20 eval 'box=$(find_box "^Hourleaf Calculator$")' || fail "no save question appeared"

step "SIGTERM while the question is open ends the program, the card kept"
[ -e "$settings_file" ] && fail "settings were written before the end: $(cat "$settings_file")"
end_with TERM
grep -qx "clockformat=12" "$settings_file" 2>/dev/null ||
  fail "the settings were not written: $(cat "$settings_file" 2>/dev/null)"
grep -qx "Reports=1" "$settings_file" || fail "no report font stored: $(cat "$settings_file")"
expect_eq "keys stored" "$(grep -c '=' "$settings_file")" 22
cards=$(kept_cards)
expect_eq "cards kept" "$(wc -l <<<"$cards")" 1
card=$cards
[ "$(stat -c %a "$kept_folder")" = 700 ] || fail "the folder is open to others: $(stat -c %a "$kept_folder")"
expect_eq "row 1" "$(file_row "$card" 1)" $'\t          Employee:\t          Employee:\tCrew 12'
expect_eq "row 3" "$(file_row "$card" 3)" $' # 1\t08:00a\t12:00p\t             4.00'
expect_eq "row 4" "$(file_row "$card" 4)" $' # 2\t12:30p\t\t'
expect_eq "row 103" "$(file_row "$card" 103)" $'\t\t\t4.00"'

# --- 2. the next start puts it back; a logout -------------------------

step "the next start offers the card; Yes puts it back"
start_program
answer_box alt+y
[ -z "$(kept_cards)" ] || fail "the card put back is still kept: $(kept_cards)"

step "the OUT of the second row, then SIGHUP"
punch 5p  # the box waiting is the OUT of row 2
caught_up
end_with HUP
cards=$(kept_cards)
expect_eq "cards kept" "$(wc -l <<<"$cards")" 1
[ -n "$cards" ] || fail "SIGHUP kept no card"
expect_eq "row 3" "$(file_row "$cards" 3)" $' # 1\t08:00a\t12:00p\t             4.00'
expect_eq "row 4" "$(file_row "$cards" 4)" $' # 2\t12:30p\t05:00p\t             4.50'
expect_eq "row 103" "$(file_row "$cards" 103)" $'\t\t\t8.50"'

# --- 3. discard, and a normal end -------------------------------------

step "No discards the kept card"
start_program
answer_box alt+n
[ -z "$(kept_cards)" ] || fail "the discarded card is still there: $(kept_cards)"

step "Exit ends normally"
focus_main
keys alt+h
settle 0.3
keys x
answer_box alt+y ending  # "Are you sure you want to Exit the Program?"
wait_for 30 app_ended || fail "the program did not end"
wait "$app_pid"
status=$?
app_pid=""
expect_eq "exit status" "$status" 0
[ -z "$(kept_cards)" ] || fail "a card was kept at a normal end: $(kept_cards)"

echo "end of session: 1 passed, 0 failed"
