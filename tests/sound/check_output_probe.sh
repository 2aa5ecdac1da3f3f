#!/usr/bin/env bash
# The output probe must answer the sound device check as Qt Multimedia's
# device list would: with no sound server, with one output device and with
# two, each in a fresh process. The window's check gives that answer without
# mapping the sound module. A server that takes the connection and never
# answers makes the probe give up within its bound (Qt waits for the client
# library's own half-minute timeout).
#
#   tests/sound/check_output_probe.sh <output_devices program>
set -uo pipefail

tool=${1:?usage: check_output_probe.sh <output_devices program>}
for t in pulseaudio pactl python3; do
  command -v "$t" >/dev/null || { echo "FAIL: $t is missing (scripts/setup.sh --test installs it)"; exit 1; }
done

tmp=$(mktemp -d)
pids=()
app_pid=""
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp"/{home,run,log}
chmod 700 "$tmp/run"
# A fresh user: no sound server or configuration from the machine's session.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_RUNTIME_DIR=$tmp/run
export QT_QPA_PLATFORM=offscreen
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
. "$(dirname "$0")/../support/desktop_session.sh"

expect() {  # <what> <expected output> [tool options]
  local what=$1 want=$2 got
  shift 2
  got=$(timeout 20 "$tool" "$@" 2>"$tmp/log/tool.err") || fail "$what: the tool failed: $(cat "$tmp/log/tool.err")"
  [ "$got" = "$want" ] || fail "$what: '$got', expected '$want'"
  echo "ok: $what: $got"
}

step "no sound server"
# Autospawning is refused, as the desktop would for a user who has none.
mkdir -p "$HOME/.config/pulse"
echo "autospawn = no" >"$HOME/.config/pulse/client.conf"
expect "no server" "probe=-1 window=0 module=0 qt=0"

start_sound_server
expect "one null sink" "probe=1 window=1 module=0 qt=1"

step "a second output"
pactl load-module module-null-sink sink_name=second >/dev/null || fail "cannot add a second sink"
expect "two null sinks" "probe=2 window=1 module=0 qt=2"

step "a server that never answers"
kill "${pids[@]}" 2>/dev/null
wait "${pids[@]}" 2>/dev/null
pids=()
socket=$tmp/run/silent
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(4)
conns = []
while True:
    c, _ = s.accept(); conns.append(c)
' "$socket" &
pids+=($!)
wait_for 10 test -S "$socket" || fail "the silent server did not start"
start=$SECONDS
PULSE_SERVER=unix:$socket expect "silent server" "probe=-1 window=0 module=0" --probe-only
[ $((SECONDS - start)) -le 15 ] || fail "the probe waited $((SECONDS - start)) s"
