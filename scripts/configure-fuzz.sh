#!/usr/bin/env bash
# Configures build-fuzz, the clang tree that holds only the libFuzzer targets.
#   scripts/configure-fuzz.sh SECONDS_PER_TARGET_UNDER_CTEST
set -euo pipefail
cd "$(dirname "$0")/.."
cache=build-fuzz/CMakeCache.txt
# A tree configured from fuzz/ alone (the core targets by themselves) cannot be
# reused for the whole project: start it afresh.
if [ -f "$cache" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$cache"; then
  echo "build-fuzz was configured from another source folder; configuring it afresh"
  rm -rf build-fuzz
fi
cmake --preset fuzz -DCOFDM_FUZZ_SECONDS="${1:-20}" >/dev/null
