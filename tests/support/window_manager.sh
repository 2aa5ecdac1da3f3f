# Sourced by the scripts that drive the real program in a private X server:
# starts openbox there and waits until it manages the screen. Now and then
# openbox does not come up, so it is tried twice. Needs the caller's
# wait_for and fail; sets wm_pid.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
start_window_manager() {  # <log file>
  local attempt
  for attempt in 1 2; do
    openbox --sm-disable >>"$1" 2>&1 &
    wm_pid=$!
    wait_for 20 wm_ready && return 0
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
  done
  fail "openbox did not start: $(cat "$1")"
}
