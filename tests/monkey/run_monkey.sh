#!/usr/bin/env bash
# Runs the monkey test against the real program on its own X server and
# session bus, with the accessibility bridge forced on.
#   run_monkey.sh PROGRAM FIRST_DISPLAY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export COFDM_PROGRAM="$1"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
# Its own accessibility bus socket, apart from any end-to-end scenario
# running beside it.
runtime="$(mktemp -d -t cofdm-monkey.XXXXXX)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# -noreset: the driver's readiness probe is the server's only client for a
# moment; without it the server resets as the probe leaves and turns the
# program away if it connects just then.
dbus-run-session -- xvfb-run -a -n "$2" -s "-screen 0 1600x900x24 -nolisten tcp -noreset" \
  /usr/bin/python3 "$here/monkey.py"
