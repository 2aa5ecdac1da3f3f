#!/usr/bin/env bash
# Verifies a saved card by a second keying in the real program, from the
# keyboard only, in a private desktop session: a card of two rows is keyed
# and saved, opened again, and keyed once more through Verify Card with one
# slip; "Keep Stored Value" is taken at the difference. The card file must
# be as saved, and its corrections file must hold the agreement line.
# Everything it starts (X server, window manager, sound server) lives in a
# temporary folder and is stopped at the end.
#
#   tests/e2e/run_verify_e2e.sh <build-dir>
#
# On failure the screen is saved as <build-dir>/e2e-verify/failure.png and
# the logs are left in <build-dir>/e2e-verify/.
set -uo pipefail

build=$(cd "${1:?usage: run_verify_e2e.sh <build-dir>}" && pwd)
app=$build/app/hourleaf
artifacts=$build/e2e-verify
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/*.log "$artifacts"/*.hlc "$artifacts"/*.csv

for tool in Xvfb openbox xdotool xwininfo xprop import pulseaudio pactl; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh --test installs it)"
    exit 1
  fi
done
if [ ! -x "$app" ]; then
  echo "FAIL: $app is not built"
  exit 1
fi

tmp=$(mktemp -d /tmp/hlverify.XXXXXX)
pids=()
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null; done
  cp "$tmp"/log/* "$artifacts"/ 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$tmp"/{home/.config,run,out,log}
chmod 700 "$tmp/run"
# A fresh user: no settings, no sound configuration from the machine's session.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_RUNTIME_DIR=$tmp/run
export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER PULSE_SERVER WAYLAND_DISPLAY

. "$(dirname "$0")/../support/desktop_session.sh"

# --- the session ------------------------------------------------------

start_desktop



start_card() {  # name
  keys space  # "Start Hourleaf" has the focus
  settle
  typed "$1"
  keys Return  # today's date goes into the date box
  settle 0.2
  keys Return  # the date is checked; OK takes the focus
  settle 0.2
  keys space
  settle
}

# --- the program ------------------------------------------------------

step "start the program"
"$app" >"$tmp/log/app.log" 2>&1 &
app_pid=$!
wait_for 30 eval 'main=$(visible_named "^Hourleaf Calculator$" | sed -n 1p); [ -n "$main" ]' ||
  fail "the main window did not appear"
xdotool windowactivate --sync "$main" >/dev/null 2>&1
wait_for 10 has_focus "$main" || fail "the main window did not take the keyboard"
settle 1

step "key a 12-hour card of two rows and save it"
card=$tmp/out/verified.hlc
trail=$card-corrections.csv
start_card "Crew 12"
punch 0807a
punch 1200p
punch 1230p
punch 0500p
keys ctrl+s
w=$(wait_box '^Save' "save file dialog") || exit 1
typed "$card"
keys Return
closed "$w"
wait_for 10 test -s "$card" || fail "no file $card was written"
cp "$card" "$tmp/saved.hlc"

step "open it again"
keys ctrl+o
w=$(wait_box '^Hourleaf Calculator$' "save question") || exit 1
keys alt+n  # it was saved just now
wait_for 20 is_gone "$w" || fail "the save question stayed open"
w=$(wait_box '^Open' "open file dialog") || exit 1
typed "$card"
keys Return
closed "$w"
settle

step "verify it, with a slip in the last OUT"
menu h v
settle
punch 0807a
punch 1200p
punch 1230p
punch 0510p  # the slip: 05:10p for 05:00p
w=$(wait_box '^Verify Card$' "difference") || exit 1
cp "$card" "$artifacts/"
keys alt+k  # Keep Stored Value
wait_for 20 is_gone "$w" || fail "the difference box stayed open"
w=$(wait_box '^Verify Card$' "agreement") || exit 1
keys Return
closed "$w"

step "the card as saved, the agreement line in its corrections file"
cmp -s "$card" "$tmp/saved.hlc" || fail "the card changed: $(cmp "$card" "$tmp/saved.hlc")"
wait_for 10 test -s "$trail" || fail "no corrections file $trail was written"
cp "$trail" "$artifacts/"
user=$(id -un)
header=$'\xef\xbb\xbfKind,Time,User,Reason,Row,Field,Old,New,Agreement\r'
mapfile -t lines <"$trail"
expect_eq "lines in the corrections file" "${#lines[@]}" 2
expect_eq "header" "${lines[0]}" "$header"
line=${lines[1]%$'\r'}
time_re='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})'
want_re="^Verification,${time_re},${user},,,,,,3 of 4 fields agree \\(75 %\\)$"
[[ $line =~ $want_re ]] || fail "the verification line is [$line]"
cmp -s <(tail -c 2 "$trail") <(printf '\r\n') || fail "the corrections file does not end with CR and LF"

step "exit through the menu"
menu h x
w=$(wait_box '^Hourleaf Calculator$' "exit question") || exit 1
keys alt+y
wait_for 30 app_ended || fail "the program did not end"
wait "$app_pid"
status=$?
app_pid=""
expect_eq "exit status" "$status" 0

echo "e2e verify: 1 passed, 0 failed"
