#!/usr/bin/env bash
# measure-clip-export.sh BINARY
# How fast a kept run is rendered into a clip, and how large replays are.
# A bot run of PLAY_SECONDS (headless, fixed steps) is exported at 540x960 and
# 1080x1920, 60 frames a second, ROUNDS times each, the two sizes taking
# turns so a busy machine weighs on them alike; the script prints the median
# frames encoded a second and that against real time (1.0: as fast as the
# run was played). Then the replay's size per minute of play, for a bot run
# of SIZE_SECONDS and, when xvfb-run is there, for a window run of as long on
# real frame times.
set -u
[ $# -eq 1 ] || { echo "usage: $0 BINARY" >&2; exit 2; }
bin="$1"
rounds=${ROUNDS:-3}
play=${PLAY_SECONDS:-20}
sizeFrames=$(( ${SIZE_SECONDS:-60} * 60 + 60 ))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

frames=$((play * 60 + 60))
"$bin" --headless --autoplay --seed 3 --frames "$frames" --data-dir "$work/bot" --clock 1767225600 >/dev/null
replay="$work/bot/replays/run-000001.vreplay"
[ -f "$replay" ] || { echo "$0: the bot's run was not kept" >&2; exit 1; }

declare -A rates
for round in $(seq 1 "$rounds"); do
  for size in 540x960 1080x1920; do
    start=$(date +%s.%N)
    out=$("$bin" --replay "$replay" --export "$work/clip-$size.webm" --size "$size" --fps 60 2>/dev/null) || {
      echo "$0: the export at $size failed" >&2; exit 1; }
    end=$(date +%s.%N)
    encoded=$(sed -n 's/.*(\([0-9]*\) frames at.*/\1/p' <<<"$out")
    rates[$size]+="$(awk -v n="$encoded" -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", n / (b - a) }') "
  done
done
for size in 540x960 1080x1920; do
  fps=$(tr ' ' '\n' <<<"${rates[$size]}" | grep . | median)
  echo "export $size: runs ${rates[$size]}frames/s; median $fps frames/s, $(awk -v f="$fps" 'BEGIN { printf "%.2f", f / 60 }')x real time, clip $(stat -c %s "$work/clip-$size.webm") bytes"
done

# FILE: its bytes a minute of play, the minutes read from the dumps of playing it headless.
per_minute() {
  local seconds
  seconds=$("$bin" --headless --replay "$1" 2>/dev/null |
    sed -n 's/.*"time":\([0-9.]*\).*/\1/p' | sed -n '1p;$p' | paste -sd' ' |
    awk '{ printf "%.2f", $2 - $1 + 1 / 60 }')
  awk -v b="$(stat -c %s "$1")" -v s="$seconds" 'BEGIN { printf "%.1f KB a minute (%d bytes for %.1f s)", b / 1024 * 60 / s, b, s }'
}
"$bin" --headless --autoplay --seed 3 --frames "$sizeFrames" --data-dir "$work/long" --clock 1767225600 >/dev/null
echo "replay, headless bot: $(per_minute "$work/long/replays/run-000001.vreplay")"
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1024x1024x24" env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "$bin" --autoplay --seed 3 \
    --frames "$sizeFrames" --size 540x960 --data-dir "$work/window" --clock 1767225600 >/dev/null 2>&1
  [ -f "$work/window/replays/run-000001.vreplay" ] &&
    echo "replay, window on real frame times: $(per_minute "$work/window/replays/run-000001.vreplay")"
fi
