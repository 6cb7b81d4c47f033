#!/usr/bin/env bash
# Starts the real editor on a private X server and waits for its main window
# to appear with the start-up caption. Usage: caption_smoke.sh <quil>
set -u
editor="$1"
caption="QUIL [4BPP Mode] - Public ALPHA"

command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || {
  echo "Xvfb or xwininfo missing: skipped"; exit 77; }

# Xvfb picks a free display itself and writes its number to fd 3.
number_file=$(mktemp)
# The editor remembers settings: keep them away from the user's own.
settings_dir=$(mktemp -d)
export XDG_CONFIG_HOME="$settings_dir"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
server=$!
editor_pid=""
cleanup() {
  [[ -n "$editor_pid" ]] && kill "$editor_pid" 2>/dev/null
  kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -f "$number_file"
  rm -rf "$settings_dir"
}
trap cleanup EXIT

for _ in $(seq 100); do
  [[ -s "$number_file" ]] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done
[[ -s "$number_file" ]] || { echo "Xvfb gave no display"; exit 1; }
display=":$(head -n1 "$number_file")"

DISPLAY="$display" QT_QPA_PLATFORM=xcb "$editor" &
editor_pid=$!

for _ in $(seq 200); do
  if DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -qF "\"$caption\""; then
    echo "window \"$caption\" is up"
    exit 0
  fi
  kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early"; exit 1; }
  sleep 0.1
done
echo "no window named \"$caption\" within 20 seconds"
exit 1
