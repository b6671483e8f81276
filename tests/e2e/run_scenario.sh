#!/usr/bin/env bash
# Runs one end-to-end scenario against the real program, on its own X server
# and its own session bus, with the accessibility bridge forced on.
#   run_scenario.sh PROGRAM SCENARIO.py FIRST_DISPLAY
# SCENARIO.py is a file of this folder, or a path to one elsewhere.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export COFDM_PROGRAM="$1"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
case "$2" in
  */*) scenario="$2" ;;
  *) scenario="$here/$2" ;;
esac
# The accessibility bus puts its socket under XDG_RUNTIME_DIR (else in a
# fixed folder under HOME): scenarios run side by side each need their own.
runtime="$(mktemp -d -t cofdm-e2e.XXXXXX)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# Each scenario starts its display search at its own number, so scenarios run
# in parallel do not race for the same free display. -noreset: otherwise the
# server resets when its last client leaves, and a client connecting just
# then is turned away.
dbus-run-session -- xvfb-run -a -n "$3" -s "-screen 0 1600x900x24 -nolisten tcp -noreset" \
  /usr/bin/python3 "$scenario"
