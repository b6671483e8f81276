#!/usr/bin/env bash
# Builds every libFuzzer target (clang, build-fuzz) and runs each one for the
# given number of seconds, as many at a time as there are cores; prints the
# executions and any finding per target. Inputs found are kept in the build
# tree's corpus folders, so a later run starts where this one stopped.
#   scripts/fuzz.sh [SECONDS_EACH]   (default 600)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-600}"
jobs="$(nproc)"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan-system-libraries.supp:print_suppressions=0"

bash scripts/configure-fuzz.sh "$seconds"
cmake --build build-fuzz -j "$jobs" --target fuzz_targets

cd build-fuzz
logs="$(mktemp -d)"
mapfile -t tests < <(ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p')
printf '%s\n' "${tests[@]}" |
  xargs -P "$jobs" -I{} sh -c 'ctest -R "^{}\$" -V > "$0/{}.log" 2>&1' "$logs" || true

status=0
for t in "${tests[@]}"; do
  log="$logs/$t.log"
  runs="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 || true)"
  if grep -q "100% tests passed" "$log"; then
    printf '%-28s %s, no finding\n' "$t" "${runs:-?}"
  else
    status=1
    printf '%-28s FINDING:\n' "$t"
    grep -E "ERROR: |runtime error|invariant broken|SUMMARY|Test unit written|^ *#[0-9]+ .* in " "$log" |
      head -25 | sed 's/^[0-9]*: /    /'
  fi
done
rm -rf "$logs"
exit $status
