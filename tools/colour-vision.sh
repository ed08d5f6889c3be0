#!/usr/bin/env bash
# Photographs two streets in the ordinary and the colour-safe palette, in the default 387 x 688 window, and
# shows each picture as it looks with protanopia, deuteranopia and tritanopia: the simulation matrices of
# Machado, Oliveira and Fernandes (2009) at full severity, applied to linear RGB by ImageMagick.
# Usage: tools/colour-vision.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, colour-vision)
# Writes OUT_DIR/{ordinary,colour-safe}-{river,park}-{typical,protanopia,deuteranopia,tritanopia}.png and a
# sheet of all sixteen.
set -euo pipefail

build=${1:-build}
out=${2:-colour-vision}
game="$build/vellorin"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
command -v convert >/dev/null || { echo "ImageMagick's convert is missing: tools/deps.sh installs it" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: tools/deps.sh installs it" >&2; exit 1; }
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

declare -A vision=(
  [protanopia]="0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998"
  [deuteranopia]="0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881"
  [tritanopia]="1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 0.691367 0.303900"
)

# Level 7 of seed 5 at frame 420: roads with cars and a pickup, rivers, and the courier on a bridge.
# Level 7 of seed 1 at frame 1500: roads with cars, and the courier on a park's grass.
declare -A scene=([river]="--seed 5 --frames 420" [park]="--seed 1 --frames 1500")
for palette in ordinary colour-safe; do
  flag=()
  [ "$palette" = colour-safe ] && flag=(--colour-safe)
  for place in river park; do
    rm -rf "${data:?}"/*
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1366x768x24" env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null \
      "$game" --size 387x688 ${scene[$place]} --mute --autoplay --level 7 --clock 1767225600 \
      --data-dir "$data" --screenshot "$out/$palette-$place-typical.png" "${flag[@]}" >/dev/null
    for name in protanopia deuteranopia tritanopia; do
      convert "$out/$palette-$place-typical.png" -colorspace RGB -color-matrix "${vision[$name]}" -colorspace sRGB \
        "$out/$palette-$place-$name.png"
    done
  done
done

rows=()
for palette in ordinary colour-safe; do
  for place in river park; do
    rows+=(\( "$out/$palette-$place"-{typical,protanopia,deuteranopia,tritanopia}.png +append \))
  done
done
convert "${rows[@]}" -append "$out/sheet.png"
echo "wrote $out/sheet.png: the ordinary palette in the top two rows, the colour-safe one below;" \
  "typical vision, protanopia, deuteranopia, tritanopia from the left"
