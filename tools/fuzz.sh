#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while:
#   tools/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]
# CI runs every target for the default 20 seconds, as many at once as there
# are processors; a longer run by hand: tools/fuzz.sh build/fuzz 600.
# Each target starts from the seeds in its folder's fuzz/corpus and keeps what
# it learns in BUILD_DIR/corpus-TARGET; a crash leaves its input in
# BUILD_DIR/crash-* and makes the script fail.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$1"
SECONDS_EACH="${2:-20}"
# CI's short run starts every target from the same seed, so that a commit
# explores the same way on every run; FUZZ_SEED=0 lets libFuzzer pick one (as
# a longer run by hand should).
SEED="${FUZZ_SEED:-1}"
JOBS="${FUZZ_BUILD_JOBS:-$(nproc)}"
# Optimised, with line tables only: a crash's stack names its lines.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -gline-tables-only" \
  -DCMAKE_CXX_COMPILER=clang++ -DKANTOVA_FUZZ=ON -DKANTOVA_BENCH=OFF -DKANTOVA_LINKER=lld >/dev/null
targets=$(ninja -C "$BUILD" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
if [ -z "$targets" ]; then
  echo "no fuzz targets"
  exit 0
fi
ninja -C "$BUILD" -j "$JOBS" $targets
BUILD="$(cd "$BUILD" && pwd)"
export ROOT BUILD SECONDS_EACH SEED

# One target; a failure leaves its log's tail in BUILD/fuzz-TARGET.failed.
fuzz_one() {
  local t="$1" exe corpus folder log
  exe=$(find "$BUILD" -type f -name "$t" -perm -u+x | head -1)
  corpus="$BUILD/corpus-$t"
  mkdir -p "$corpus"
  rm -f "$BUILD/fuzz-$t.failed"
  # The seeds sit beside the source of the target.
  folder=$(grep -rl --include=CMakeLists.txt "kantova_add_fuzzer($t " "$ROOT" | grep -v "^$BUILD" | head -1 | xargs dirname)
  local seeds=()
  if [ -d "$folder/fuzz/corpus" ]; then seeds=("$folder/fuzz/corpus"); fi
  log="$BUILD/fuzz-$t.log"
  if ! (cd "$BUILD" && "$exe" -max_total_time="$SECONDS_EACH" -seed="$SEED" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1); then
    tail -60 "$log" >"$BUILD/fuzz-$t.failed"
  fi
}
export -f fuzz_one
# The targets run side by side, FUZZ_RUN_JOBS at once (as many as
# processors by default): each keeps its time, and the run takes that of
# the longest share.
printf '%s\n' $targets | xargs -n 1 -P "${FUZZ_RUN_JOBS:-$(nproc)}" bash -c 'fuzz_one "$0"'
failed=0
for t in $targets; do
  echo "-- $t for ${SECONDS_EACH}s"
  if [ -f "$BUILD/fuzz-$t.failed" ]; then
    cat "$BUILD/fuzz-$t.failed"
    echo "$t failed; its input is in $BUILD/crash-* (or leak-*, timeout-*)"
    failed=1
  else
    tail -3 "$BUILD/fuzz-$t.log"
  fi
done
exit "$failed"
