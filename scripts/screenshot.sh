#!/usr/bin/env bash
# Starts the simulator on a virtual X server, lets it tick for a moment and
# saves the window as docs/panel.png (or the file given).
#   scripts/screenshot.sh [PROGRAM] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/ui/window/cofdm-simulator}"
output="${2:-docs/panel.png}"
mkdir -p "$(dirname "$output")"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" bash -c '
  "$1" & app=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^COFDM \\(complex" | head -1)
  sleep 1.5   # fifteen ticks: a trace worth looking at
  import -window "$window" "$2"
  kill "$app"; wait "$app" || true
' screenshot "$program" "$output"
echo "saved $output"
