#!/usr/bin/env bash
# Fuzzes every reader of outside data for SECONDS each (default 20):
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Targets: prefab catalogue language input_script album sdk_config png
# controller. They are built with clang and libFuzzer (plus AddressSanitizer
# and UndefinedBehaviorSanitizer) in build-fuzz; without a working clang,
# with GCC and a small driver that replays and mutates the seeds, in
# build-fuzz-gcc. Seeds come from the real content. A crash leaves its input
# in <build>/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
SECONDS_EACH=${1:-20}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(prefab catalogue language input_script album sdk_config png controller)
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

build_clang() {
  BUILD=${SALON_FUZZ_BUILD:-$ROOT/build-fuzz}
  command -v clang++ > /dev/null || return 1
  mkdir -p "$BUILD"
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DSALON_BUILD_FUZZ=ON -DSALON_BUILD_TESTS=OFF -DSALON_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link $SAN" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $SAN" \
    -DCMAKE_EXE_LINKER_FLAGS="$SAN" > "$BUILD/configure.log" 2>&1 || return 1
  cmake --build "$BUILD" -j"$JOBS" --target "${TARGETS[@]/#/fuzz_}" > "$BUILD/build.log" 2>&1 || {
    tail -n 30 "$BUILD/build.log"
    return 1
  }
}

build_gcc() {
  BUILD=${SALON_FUZZ_GCC_BUILD:-$ROOT/build-fuzz-gcc}
  mkdir -p "$BUILD"
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSALON_BUILD_FUZZ=ON -DSALON_BUILD_TESTS=OFF -DSALON_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" > "$BUILD/configure.log"
  cmake --build "$BUILD" -j"$JOBS" --target "${TARGETS[@]/#/fuzz_}"
}

if build_clang; then
  DRIVER="libFuzzer (clang)"
else
  echo "clang could not build the fuzz targets (log: ${BUILD}.build.log); using the GCC-built driver"
  build_gcc
  DRIVER="the GCC-built driver"
fi

# Seeds: the real content, and the small hand-made ones in fuzz/seeds.
SEEDS=$BUILD/seeds
rm -rf "$SEEDS"
for t in "${TARGETS[@]}"; do mkdir -p "$SEEDS/$t"; done
seed() {  # seed TARGET FILE...
  local t=$1
  shift
  [ -d "$SEEDS/$t" ] || return 0
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$SEEDS/$t/$(basename "$(dirname "$f")")-$(basename "$f")"; done
  return 0
}
seed prefab $(find content/data/Prefab -name '*.prefab' | sort | head -n 40)
seed catalogue content/data/Data/LevelCatalogue.json
seed language content/data/Localization/*.txt
seed controller $(find content/data/Animation -name '*.controller' | sort | head -n 40)
seed sdk_config game/LMSDKPackage/Resources/Configs/SDKConfig.json
# Generated pictures, when a normal build made them (./test.sh does first).
seed png $(find build/content -name '*.png' -size -64k 2> /dev/null | sort | head -n 30)
for t in "${TARGETS[@]}"; do
  [ -d "fuzz/seeds/$t" ] && cp fuzz/seeds/"$t"/* "$SEEDS/$t/" 2> /dev/null || true
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

ARTIFACTS=$BUILD/artifacts
mkdir -p "$ARTIFACTS"
failed=()
for t in "${TARGETS[@]}"; do
  corpus=$BUILD/corpus/$t
  mkdir -p "$corpus"
  log=$BUILD/fuzz-$t.log
  echo "== fuzz $t for ${SECONDS_EACH}s with $DRIVER"
  if "$BUILD/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$ARTIFACTS/$t-" "$corpus" "$SEEDS/$t" > "$log" 2>&1; then
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|Done )" "$log" | tr '\n' ' '
    echo
  else
    tail -n 40 "$log"
    echo "fuzz $t: FAILED (log: $log, inputs: $ARTIFACTS/$t-*)"
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran ${SECONDS_EACH}s with no report"
