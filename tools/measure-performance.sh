#!/usr/bin/env bash
# Measures the figures of docs/performance.md for one or more builds in one
# run, the builds taking turns at each figure so that a busy machine weighs on
# them alike: tools/measure-performance.sh BUILD_DIR...
# Each BUILD_DIR holds vellorin and bench/vellorin_bench.
# WINDOW_FRAMES (default 6000) sets the length of each software-renderer run,
# ROUNDS (default 1) how often the window runs are repeated, CHANGE_ROUNDS
# (default 5) how often BM_LevelChange is, each time the median of three.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for level in 10 100 200; do
  for build in "$@"; do
    echo "== $build headless $level"
    "$build/vellorin" --bench --headless --level "$level" --frames 10000 --data-dir "$data/h$level"
  done
done
for round in $(seq "${ROUNDS:-1}"); do
  for level in 10 200 500; do
    for build in "$@"; do
      echo "== $build window $level round $round"
      SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/vellorin" --bench --level "$level" \
        --frames "${WINDOW_FRAMES:-6000}" --size 540x960 --data-dir "$data/w$level"
    done
  done
done
# The level change takes turns too, round by round: one build's five
# repetitions in a row would meet the load of one stretch of time.
for round in $(seq "${CHANGE_ROUNDS:-5}"); do
  for build in "$@"; do
    echo "== $build level change round $round"
    "$build/bench/vellorin_bench" --benchmark_filter='BM_LevelChange' --benchmark_repetitions=3 \
      --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median'
  done
done
for build in "$@"; do
  echo "== $build bot"
  start=$(date +%s.%N)
  ALSOFT_DRIVERS=null "$build/vellorin" --headless --autoplay --frames 300000 --data-dir "$data/bot" | tail -1
  end=$(date +%s.%N)
  # 300,000 frames of 1/60 s are 5,000 s of play.
  awk -v s="$start" -v e="$end" 'BEGIN { printf "{\"bot300kSeconds\":%.2f,\"realTimeFactor\":%.0f}\n", e - s, 5000 / (e - s) }'
done
