#!/usr/bin/env bash
# Runs the monkey test against the real program on its own X server and
# session bus, with the accessibility bridge forced on.
#   run_monkey.sh PROGRAM FIRST_DISPLAY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export COFDM_PROGRAM="$1"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
exec dbus-run-session -- xvfb-run -a -n "$2" -s "-screen 0 1600x900x24 -nolisten tcp" \
  /usr/bin/python3 "$here/monkey.py"
