#!/usr/bin/env bash
# Runs the window's short life (build, 100 ticks with an operator playing,
# close) under valgrind memcheck, offscreen. Fails on any memory error and on
# any definite leak. No suppressions: the run is clean without any.
#   scripts/memcheck.sh [DRIVER]   (default: build/tests/endurance/memcheck_driver)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
driver="${1:-$root/build/tests/endurance/memcheck_driver}"
log="$(mktemp --suffix=.memcheck.log)"
trap 'rm -f "$log"' EXIT

export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
status=0
valgrind --tool=memcheck --error-exitcode=3 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --num-callers=30 --log-file="$log" "$driver" || status=$?
elapsed=$(( $(date +%s) - start ))

grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:" "$log" \
  | sed 's/^==[0-9]*== *//'
echo "memcheck: exit status $status after ${elapsed} s"
if [ "$status" -ne 0 ]; then
  cat "$log"
  exit 1
fi
