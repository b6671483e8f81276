#!/usr/bin/env bash
# Runs every fuzz target (core and widgets) for a bounded time; see scripts/fuzz.sh.
#   bash fuzz/run.sh [seconds-per-target]
set -euo pipefail
exec bash "$(dirname "$0")/../scripts/fuzz.sh" "${1:-60}"
