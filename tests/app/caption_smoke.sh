#!/usr/bin/env bash
# Starts the real editor on a private X server and waits for its main window
# to appear with the start-up caption, and with the window class that the
# desktop entry's StartupWMClass names, so docks group the window under the
# entry's icon. Usage: caption_smoke.sh <quil> <desktop entry>
set -u
editor="$1"
desktop_entry="$2"
caption="QUIL [4BPP Mode] - Public ALPHA"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n "$wm_class" ]] || { echo "$desktop_entry names no StartupWMClass"; exit 1; }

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
  # A line of the tree: 0x400007 "caption": ("instance" "class")  586x529+0+0 ...
  window=$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\":")
  if [[ -n "$window" ]]; then
    class=$(sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p' <<<"$window" | head -n1)
    [[ "$class" == "$wm_class" ]] || { echo "window class \"$class\", desktop entry says \"$wm_class\""; exit 1; }
    echo "window \"$caption\" of class \"$class\" is up"
    exit 0
  fi
  kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early"; exit 1; }
  sleep 0.1
done
echo "no window named \"$caption\" within 20 seconds"
exit 1
