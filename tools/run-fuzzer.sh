#!/usr/bin/env bash
# Runs the save-file fuzz target for a bounded time, starting from the save
# files of a first and a second start of the game. The corpus it grows and
# any input that breaks the reader stay in WORK_DIR; nothing is written elsewhere.
# Usage: tools/run-fuzzer.sh FUZZER GAME WORK_DIR SECONDS
# The suite runs it for a few seconds; tools/fuzz.sh builds and runs it for longer.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: tools/run-fuzzer.sh FUZZER GAME WORK_DIR SECONDS" >&2
  exit 2
fi
fuzzer="$1"
game="$2"
work="$3"
seconds="$4"

mkdir -p "$work/corpus" "$work/artifacts"
seed_dir="$(mktemp -d)"
trap 'rm -rf "$seed_dir"' EXIT
for start in 1 2; do
  "$game" --headless --mute --frames 5 --data-dir "$seed_dir" >/dev/null
  cp "$seed_dir/vellorin.sav" "$work/corpus/seed-start-$start"
done

cd "$work"
"$fuzzer" corpus -max_total_time="$seconds" -max_len=4096 -artifact_prefix=artifacts/ -print_final_stats=1
