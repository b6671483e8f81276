#!/usr/bin/env bash
# Measures, under a virtual X server, how long the simulator takes from exec to
# its first tick on screen, and its steady CPU use at ten ticks a second.
#   scripts/measure-runtime.sh [PROGRAM] [LAUNCHES] [CPU_SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/ui/window/cofdm-simulator}"
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
exec xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" \
  /usr/bin/python3 "$root/tools/measure_runtime.py" "$program" "${2:-5}" "${3:-30}"
