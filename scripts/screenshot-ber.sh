#!/usr/bin/env bash
# Runs the default error-rate sweep in the "Courbe TEB" window of the real
# program on a virtual X server and saves that window as docs/ber-curve.png
# (or the file given).
#   scripts/screenshot-ber.sh [PROGRAM] [OUTPUT.png] [DISPLAY_NUMBER]
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/ui/window/cofdm-simulator}")"
output="$(realpath -m "${2:-docs/ber-curve.png}")"
mkdir -p "$(dirname "$output")"
COFDM_SHOT="$output" tests/e2e/run_scenario.sh "$program" "$PWD/scripts/ber_curve_shot.py" "${3:-99}" 2>/dev/null
echo "saved $output"
