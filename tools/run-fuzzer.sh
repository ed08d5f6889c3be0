#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from its seeds in fuzz/corpus/NAME
# (NAME is the target's name without "_fuzz", "_" as "-"); the save-file
# target also starts from the save files of a first and a second start of
# GAME. The corpus it grows and any input that breaks the reader stay in
# WORK_DIR; nothing is written elsewhere. The memory limits are the target's
# own: the picture decoder runs with little, as its limits promise.
# Usage: tools/run-fuzzer.sh FUZZER GAME WORK_DIR SECONDS
# The suite runs each for a few seconds; tools/fuzz.sh builds and runs them for longer.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: tools/run-fuzzer.sh FUZZER GAME WORK_DIR SECONDS" >&2
  exit 2
fi
fuzzer="$(realpath "$1")"
game="$2"
work="$3"
seconds="$4"
name="$(basename "$fuzzer")"
name="${name%_fuzz}"
name="${name//_/-}"
seeds="$(cd "$(dirname "$0")/.." && pwd)/fuzz/corpus/$name"

limits=(-rss_limit_mb=2048 -max_len=4096)
case "$name" in
  image-decode) limits=(-rss_limit_mb=512 -malloc_limit_mb=24 -max_len=65536) ;;
esac

mkdir -p "$work/corpus" "$work/artifacts"
[ -d "$seeds" ] && cp -n "$seeds"/* "$work/corpus/" 2>/dev/null || true
if [ "$name" = record-file ]; then
  seed_dir="$(mktemp -d)"
  trap 'rm -rf "$seed_dir"' EXIT
  for start in 1 2; do
    "$game" --headless --mute --frames 5 --data-dir "$seed_dir" >/dev/null
    cp "$seed_dir/vellorin.sav" "$work/corpus/seed-start-$start"
  done
fi

cd "$work"
"$fuzzer" corpus -max_total_time="$seconds" "${limits[@]}" -artifact_prefix=artifacts/ -print_final_stats=1
