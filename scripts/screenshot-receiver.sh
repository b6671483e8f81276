#!/usr/bin/env bash
# Starts the simulator on a virtual 1920x1080 screen, opens "Canal et récepteur"
# beside the panel (Ctrl+R), turns on an echo of 20 µs at gain 0.5 with noise
# at 20 dB, lets it tick and saves both windows as docs/receiver.png (or the
# file given).
#   scripts/screenshot-receiver.sh [PROGRAM] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/ui/window/cofdm-simulator}"
output="${2:-docs/receiver.png}"
mkdir -p "$(dirname "$output")"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  "$1" & app=$!
  panel=$(timeout 20 xdotool search --sync --onlyvisible --name "^COFDM \\(complex" | head -1)
  sleep 0.5
  xdotool mousemove --window "$panel" 600 300 windowfocus --sync "$panel" key ctrl+r
  rx=$(timeout 20 xdotool search --sync --onlyvisible --name "^Canal et r" | head -1)
  sleep 0.5
  # Window coordinates from the receiver layout table: delay knob, gain knob, "Bruit".
  xdotool mousemove --window "$rx" 296 97 click 1 key --delay 30 Page_Up Page_Up
  xdotool mousemove --window "$rx" 428 97 click 1 key --delay 30 Page_Up Page_Up Page_Up Page_Up Page_Up
  xdotool mousemove --window "$rx" 24 24 click 1
  xdotool mousemove 1900 1070
  sleep 2     # twenty ticks: a full constellation, before the trace wraps
  import -window root "$2"
  kill "$app"; wait "$app" || true
' screenshot "$program" "$output"
echo "saved $output"
