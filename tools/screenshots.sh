#!/usr/bin/env bash
# Writes the README's screenshots: each script in tools/screenshots/ (the road
# of one run, the inventory, ...) played on the real device, offscreen, in
# English and in German, into docs/screenshots/.
# usage: tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
# Sharing opens the data folder with xdg-open; here it opens nothing.
quiet=$(mktemp -d)
printf '#!/bin/sh\nexit 0\n' >"$quiet/xdg-open"
chmod +x "$quiet/xdg-open"
for language in 0:en 1:de; do
  index=${language%%:*}
  name=${language##*:}
  mkdir -p "$out/$name"
  for road in tools/screenshots/*.txt; do
    data=$(mktemp -d)
    script=$(mktemp)
    sed -e "s|LANGUAGE|$index|" -e "s|OUT|$out/$name|" "$road" >"$script"
    PATH="$quiet:$PATH" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/vellorin" --mute --seed 1 \
      --size 750x1334 --data-dir "$data" --script "$script"
    # A script that shared leaves its picture in the data folder.
    if [ -f "$data/vellorin.png" ]; then cp "$data/vellorin.png" "$out/$name/share-picture.png"; fi
    rm -rf "$data" "$script"
  done
done
rm -rf "$quiet"
echo "screenshots written to $out"
