#!/usr/bin/env bash
# Writes the README's screenshots: each script of tools/screenshots/ (the road
# of one run, the gift) played on the real device, offscreen, in English and in
# German, into docs/screenshots/.
# usage: tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
for language in 0:en 1:de; do
  index=${language%%:*}
  name=${language##*:}
  mkdir -p "$out/$name"
  for road in tools/screenshots/*.txt; do
    data=$(mktemp -d)
    script=$(mktemp)
    sed -e "s|LANGUAGE|$index|" -e "s|OUT|$out/$name|" "$road" >"$script"
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/vellorin" --mute --seed 1 --size 750x1334 \
      --data-dir "$data" --script "$script"
    rm -rf "$data" "$script"
  done
done
echo "screenshots written to $out"
