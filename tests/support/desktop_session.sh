# The private desktop session the real-window runs share: steps and failure
# reports, waiting, the X server with a window manager and a sound server,
# and the keyboard helpers that drive the program's windows. Sourced by a run
# that has set `tmp` (its temporary folder, with log/ in it), `pids=()` and
# `app_pid=""`; with `artifacts` set, a failure saves the screen there.
# shellcheck shell=bash

. "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"

step_name="setting up"
step() {
  step_name=$*
  echo "-- $*"
}

fail() {
  exec >&2  # also heard from inside $(...)
  echo "FAIL ($step_name): $*"
  if [ -n "${DISPLAY:-}" ]; then
    [ -n "${artifacts:-}" ] && import -window root "$artifacts/failure.png" 2>/dev/null &&
      echo "   screen saved as $artifacts/failure.png"
    echo "   windows: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
      printf '[%s] ' "$(xdotool getwindowname "$w")"
    done)"
  fi
  if [ -f "$tmp/log/app.log" ]; then
    echo "   program output (last lines):"
    tail -n 20 "$tmp/log/app.log" | sed 's/^/     /'
  fi
  exit 1
}

# Runs a command until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# X server and window manager, each stopped by the run's cleanup.
start_display() {
  step "X server"
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/log/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 20 test -s "$tmp/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$tmp/display")
  wait_for 20 xwininfo -root >/dev/null 2>&1 || fail "display $DISPLAY does not answer"

  step "window manager"
  start_window_manager "$tmp/log/openbox.log"
  pids+=("$wm_pid")
}

# A sound server with a null sink: a real output device, heard by nobody.
start_sound_server() {
  step "sound server"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no --disallow-exit \
    -L module-null-sink -L module-native-protocol-unix >"$tmp/log/pulseaudio.log" 2>&1 &
  pids+=($!)
  wait_for 20 pactl info >/dev/null 2>&1 || fail "pulseaudio does not answer"
}

# Binds each keysym given to a spare keycode. xdotool types a character
# missing from the keyboard map by changing the map for that key, and the
# program, reading the changed map while the key arrives, may drop it: bound
# before the program starts, the characters type as any other key.
bind_keysyms() {
  local free args=() i=0 sym
  mapfile -t free < <(xmodmap -pke | awk 'NF == 3 {print $2}' | tail -n "$#")
  [ "${#free[@]}" -eq "$#" ] || fail "no spare keycodes for $*"
  for sym in "$@"; do
    args+=(-e "keycode ${free[i]} = $sym $sym")
    i=$((i + 1))
  done
  xmodmap "${args[@]}" || fail "cannot bind $* to keycodes"
}

# The display and the sound server.
start_desktop() {
  start_display
  start_sound_server
}

# --- keyboard helpers -------------------------------------------------

main=""
# A child that has ended stays a zombie until it is waited for.
app_ended() {
  local state
  state=$(ps -o stat= -p "$app_pid" 2>/dev/null)
  [ -z "$state" ] || [[ $state == Z* ]]
}
visible_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }

# A visible window whose title matches, other than the main window.
find_box() {
  local w
  for w in $(visible_named "$1"); do
    [ "$w" != "$main" ] && echo "$w" && return 0
  done
  return 1
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
is_gone() { ! xwininfo -id "$1" 2>/dev/null | grep IsViewable >/dev/null; }

# Waits for a dialog by title and for it to take the keyboard; prints its id.
wait_box() {
  local title=$1 what=$2 w=""
  wait_for 20 eval 'w=$(find_box "$title")' || fail "no $what box appeared"
  wait_for 10 has_focus "$w" || fail "the $what box did not take the keyboard"
  echo "$w"
}

# Waits for a dialog to close and the main window to have the keyboard back.
closed() {
  wait_for 20 is_gone "$1" || fail "the box $(xdotool getwindowname "$1") stayed open"
  wait_for 10 has_focus "$main" || fail "the main window did not get the keyboard back"
}

keys() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 30 -- "$1"; }
punch() {  # types a punch and confirms it with Enter
  typed "$1"
  keys Return
}
settle() { sleep "${1:-0.4}"; }
menu() {  # menu access key, then the entry's access key
  keys "alt+$1"
  settle 0.3
  keys "$2"
}

expect_eq() {
  [ "$2" = "$3" ] || fail "$1: got [$2], want [$3]"
}
