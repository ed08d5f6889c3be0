#!/usr/bin/env bash
# Measures the figures of docs/performance.md for one or more builds, one after
# the other in one run: tools/measure-performance.sh BINARY...
# WINDOW_FRAMES (default 20000) sets the length of the software-renderer run.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for bin in "$@"; do
  echo "== $bin"
  for level in 10 100 200; do
    "$bin" --bench --headless --level "$level" --frames 10000 --data-dir "$data/h$level"
  done
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin" --bench --level 10 --frames "${WINDOW_FRAMES:-20000}" \
    --size 540x960 --data-dir "$data/w"
  start=$(date +%s.%N)
  ALSOFT_DRIVERS=null "$bin" --headless --autoplay --frames 300000 --data-dir "$data/bot" | tail -1
  end=$(date +%s.%N)
  # 300,000 frames of 1/60 s are 5,000 s of play.
  awk -v s="$start" -v e="$end" 'BEGIN { printf "{\"bot300kSeconds\":%.2f,\"realTimeFactor\":%.0f}\n", e - s, 5000 / (e - s) }'
done
