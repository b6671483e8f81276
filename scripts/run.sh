#!/usr/bin/env bash
# Installs what is missing, builds, and starts the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/ui/window/cofdm-simulator ]; then
  exec build/ui/window/cofdm-simulator "$@"
fi
echo "The simulation core and its tests are built; the window is not there yet."
