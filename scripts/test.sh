#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, in three trees:
#   build-asan  the whole suite under AddressSanitizer + UndefinedBehaviorSanitizer
#   build-fuzz  every libFuzzer target for a short time (COFDM_FUZZ_SECONDS, 20 by default)
#   build       the whole suite in Release; its summary is the last thing printed.
# A pass that fails does not stop the later ones; the exit status is non-zero
# if any of them failed.
set -uo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="$(nproc)"
fuzz_seconds="${COFDM_FUZZ_SECONDS:-20}"

bash scripts/install-deps.sh || exit 1

# System libraries keep caches for the life of the process; see the file.
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan-system-libraries.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=()

banner() { printf '\n==== %s\n' "$*"; }

banner "sanitizer pass (build-asan)"
if cmake --preset asan >/dev/null &&
   cmake --build --preset asan -j "$jobs"; then
  # Everything but the valgrind run, which cannot watch an ASan program and is
  # not registered there; the window endurance test runs a shorter round.
  (cd build-asan && ctest --output-on-failure -j "$jobs") || failed+=("sanitizer tests")
else
  failed+=("sanitizer build")
fi

banner "short fuzz runs (build-fuzz, ${fuzz_seconds} s each)"
if bash scripts/configure-fuzz.sh "$fuzz_seconds" &&
   cmake --build build-fuzz -j "$jobs" --target fuzz_targets; then
  # The tree holds nothing but fuzz targets; a crash or a broken invariant fails its test.
  (cd build-fuzz && ctest --output-on-failure -j "$jobs") || failed+=("fuzz runs")
else
  failed+=("fuzz build")
fi

banner "main suite (build, Release)"
bash scripts/build.sh || exit 1
cd build
ctest --output-on-failure -j "$jobs" || exit 1
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed before the main suite: ${failed[*]}"
  exit 1
fi
