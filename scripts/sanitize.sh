#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the whole test suite, then the bot through the first
# level, under them. Any report fails the run.
#   scripts/sanitize.sh [--build-only|--run-only]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${SALON_ASAN_BUILD:-$ROOT/build-asan}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
mode=${1:-all}

FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ "$mode" != "--run-only" ]; then
  # The benchmarks prove speed, which a sanitized build does not measure.
  # -O1 keeps the sanitized suite quick; line tables alone (-g1) are enough
  # for the reports' stacks and keep the build and its links short.
  mkdir -p "$BUILD"
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DSALON_BUILD_BENCH=OFF \
    -DSALON_PRECOMPILED_HEADERS=ON \
    -DCMAKE_C_FLAGS_DEBUG="-g1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
    -DCMAKE_C_FLAGS="$FLAGS -O1" -DCMAKE_CXX_FLAGS="$FLAGS -O1" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" > "$BUILD/configure.log"
  cmake --build "$BUILD" -j"$JOBS"
fi
[ "$mode" = "--build-only" ] && exit 0

echo "== sanitized test suite"
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 900

echo "== sanitized bot, first level"
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
LOG="$BUILD/autoplay-level1.log"
if ! "$BUILD/salon" --autoplay --levels 1 --data "$DATA" > "$LOG" 2>&1; then
  tail -n 80 "$LOG"
  echo "sanitized bot run failed (log: $LOG)"
  exit 1
fi
if grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$LOG"; then
  echo "sanitizer report in the bot run (log: $LOG)"
  exit 1
fi
echo "sanitized bot run: clean"
