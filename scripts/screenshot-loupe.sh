#!/usr/bin/env bash
# The constellation's Loupe on the real program under a virtual screen: an
# echo of 20 µs at gain 0.5 inside the guard, no noise, first with zeros as
# guard (EVM about 1.5 %), then with the cyclic prefix (0 %); both
# constellations side by side in docs/receiver-loupe.png (or the file given).
#   scripts/screenshot-loupe.sh [PROGRAM] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/ui/window/cofdm-simulator}"
output="${2:-docs/receiver-loupe.png}"
mkdir -p "$(dirname "$output")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  "$1" & app=$!
  panel=$(timeout 20 xdotool search --sync --onlyvisible --name "^COFDM \\(complex" | head -1)
  sleep 0.5
  xdotool mousemove --window "$panel" 600 300 windowfocus --sync "$panel" key ctrl+r
  rx=$(timeout 20 xdotool search --sync --onlyvisible --name "^Canal et r" | head -1)
  sleep 0.5
  # Window coordinates from the receiver layout table: delay knob, gain knob,
  # the Loupe at the end of the constellation toolbar, "préfixe cyclique".
  xdotool mousemove --window "$rx" 296 97 click 1 key --delay 30 Page_Up Page_Up
  xdotool mousemove --window "$rx" 428 97 click 1 key --delay 30 Page_Up Page_Up Page_Up Page_Up Page_Up
  xdotool mousemove --window "$rx" 226 194 click 1
  xdotool mousemove 1900 1070
  sleep 2.5   # twenty ticks since the last change
  import -window "$rx" "$2/zeros.png"
  xdotool mousemove --window "$rx" 520 61 click 1
  xdotool mousemove 1900 1070
  sleep 2.5
  import -window "$rx" "$2/prefix.png"
  kill "$app"; wait "$app" || true
' screenshot "$program" "$work"
# The constellation (4,180 320x320) and the EVM readout (432,772 206x52) of each.
for shot in zeros prefix; do
  convert "$work/$shot.png" \( +clone -crop 320x320+4+180 +repage \) \
          \( -clone 0 -crop 206x52+432+772 +repage \) -delete 0 -background "#f0f0f0" \
          -gravity center -append "$work/$shot-part.png"
done
convert "$work/zeros-part.png" "$work/prefix-part.png" -background "#f0f0f0" +append +repage "$output"
echo "saved $output"
