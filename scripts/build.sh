#!/usr/bin/env bash
# Configures and builds the project in build/ (the "release" preset of CMakePresets.json). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release "$@" >/dev/null
cmake --build --preset release -j "$(nproc)"
