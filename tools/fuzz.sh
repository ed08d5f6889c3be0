#!/usr/bin/env bash
# The long fuzz run: builds the game and the fuzz targets in the build folder
# (a clang tree inside it when the compiler is not clang) and runs each target
# for SECONDS (default 600), at most JOBS (default 4) at a time, niced, from
# its seeds in fuzz/corpus. Each corpus grows in BUILD/fuzz-runs/NAME, where
# any input that breaks a reader is kept under artifacts/, and each target's
# output is BUILD/fuzz-runs/NAME.log; the last lines say how many runs it made.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (the build folder is $VELLORIN_BUILD_DIR, or build;
#        JOBS from $VELLORIN_FUZZ_JOBS; the targets are every *_fuzz unless named)
set -euo pipefail

seconds="${1:-600}"
shift || true
cd "$(dirname "$0")/.."
build="$(realpath -m "${VELLORIN_BUILD_DIR:-build}")"
jobs="${VELLORIN_FUZZ_JOBS:-4}"

cmake -S . -B "$build" -G Ninja -DVELLORIN_WERROR=ON >/dev/null
cmake --build "$build" --target vellorin fuzz_targets
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/fuzz/*_fuzz; do targets+=("$(basename "$f")"); done
fi

failed=0
running=0
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  name="${name//_/-}"
  log="$build/fuzz-runs/$name.log"
  mkdir -p "$build/fuzz-runs"
  nice -n 10 tools/run-fuzzer.sh "$build/fuzz/$target" "$build/vellorin" "$build/fuzz-runs/$name" "$seconds" \
    >"$log" 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  name="${name//_/-}"
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-runs/$name.log" | grep -o '[0-9]*$' || echo '?')"
  found="$(find "$build/fuzz-runs/$name/artifacts" -type f | wc -l)"
  echo "$name: $runs runs, $found findings"
done
exit "$failed"
