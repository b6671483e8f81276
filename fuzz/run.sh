#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   bash fuzz/run.sh [build-dir] [seconds-per-target]
# Findings (crashing inputs) are written next to the targets as <target>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCOFDM_FUZZ=ON >/dev/null
cmake --build "$build" --target selector_text_fuzz knob_position_fuzz -j2
status=0
for target in selector_text_fuzz knob_position_fuzz; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  echo "== $target, ${seconds} s"
  "$build/$target" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" 2>&1 | tail -n 25 || status=1
done
exit $status
