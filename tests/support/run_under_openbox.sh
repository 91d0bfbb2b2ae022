#!/usr/bin/env bash
# Runs a test program on a virtual screen of its own: Xvfb on a free display, the openbox window manager on
# it, the program on the xcb platform; both are stopped afterwards. Without Xvfb or openbox the program runs
# headless, and its tests that need a window manager skip.
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  QT_QPA_PLATFORM=offscreen exec "$@"
fi

work=$(mktemp -d)
xvfb=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "run_under_openbox: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox with its own empty configuration home, so that no user settings change its behaviour.
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# It is ready when it has claimed the screen (xprop is in x11-utils; without it, a moment's grace).
for _ in $(seq 200); do
  if command -v xprop >/dev/null; then
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  else
    sleep 1 && break
  fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done

QT_QPA_PLATFORM=xcb "$@"
status=$?
exit "$status"
