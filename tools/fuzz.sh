#!/usr/bin/env bash
# Builds the save-file reader's fuzz target with clang in its own build folder
# and runs it for a bounded time (default 60 s), starting from real save files.
# Usage: tools/fuzz.sh [SECONDS] [VELLORIN_BINARY]
# The game binary only writes the seed files; without one, a clang build of it is made.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
work="$build/record-file"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLORIN_BUILD_FUZZ=ON -DVELLORIN_BUILD_TESTS=OFF -DVELLORIN_BUILD_BENCH=OFF >/dev/null
game="${2:-}"
if [ -z "$game" ]; then
  cmake --build "$build" --target record_file_fuzz vellorin
  game="$build/vellorin"
else
  cmake --build "$build" --target record_file_fuzz
fi

# Seeds: the save files of a first and a second start of the game.
mkdir -p "$work/corpus" "$work/artifacts"
seed_dir="$(mktemp -d)"
trap 'rm -rf "$seed_dir"' EXIT
for start in 1 2; do
  "$game" --headless --mute --frames 5 --data-dir "$seed_dir" >/dev/null
  cp "$seed_dir/vellorin.sav" "$work/corpus/seed-start-$start"
done

"$build/fuzz/record_file_fuzz" "$work/corpus" -max_total_time="$seconds" -max_len=4096 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1
