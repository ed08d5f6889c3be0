#!/usr/bin/env bash
# Writes the README's screenshots: each script of tools/screenshots/ played on
# the real device, offscreen, in English, German, Spanish and French, into
# docs/screenshots/. The state is dumped with each picture, and a label whose
# text does not fit its rectangle there is named and fails the run.
# The cross-promotion script is a second start on the road's data folder, where
# the panel comes up, served by a stand-in service on loopback that this script
# starts and stops.
# usage: tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
work=$(mktemp -d)
server=
stop() {
  if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT
python3 tools/screenshots/crosspromo_server.py >"$work/port" &
server=$!
for _ in $(seq 50); do
  [[ -s $work/port ]] && break
  sleep 0.1
done
port=$(head -n 1 "$work/port")
[[ -n $port ]] || { echo "the cross-promotion stand-in did not start" >&2; exit 1; }
# Sharing opens the data folder with xdg-open; here it opens nothing.
printf '#!/bin/sh\nexit 0\n' >"$work/xdg-open"
chmod +x "$work/xdg-open"
game() {
  PATH="$work:$PATH" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/vellorin" --mute --seed 1 --size 750x1334 "$@"
}
overflow=0
# The dumps' overflow lists, one line per picture that has any.
check() {
  python3 -c '
import json, sys
bad = 0
for line in sys.stdin:
    line = line.strip()
    if not line.startswith("{"):
        continue
    state = json.loads(line)
    if state.get("overflow"):
        print(sys.argv[1], "frame", state.get("frame"), "does not fit:", ", ".join(state["overflow"]), file=sys.stderr)
        bad = 1
sys.exit(bad)' "$1"
}
for language in 0:en 1:de 2:es 3:fr; do
  index=${language%%:*}
  name=${language##*:}
  mkdir -p "$out/$name"
  for screens in tools/screenshots/*.txt; do
    sed -e "s|LANGUAGE|$index|" -e "s|OUT|$out/$name|" -e '/^screenshot /a dump' "$screens" >"$work/$(basename "$screens")"
  done
  data="$work/data-$name"
  mkdir -p "$data"
  game --data-dir "$data" --script "$work/road.txt" | check "$name/road" || overflow=1
  game --data-dir "$data" --script "$work/crosspromo.txt" --crosspromo-url "http://127.0.0.1:$port/ads/" |
    check "$name/crosspromo" || overflow=1
  for screens in tools/screenshots/*.txt; do
    script=$(basename "$screens")
    [[ $script == road.txt || $script == crosspromo.txt ]] && continue
    # A home of its own, with the data folder where a player's is, so the
    # pictures show the path a player would read.
    home=$(mktemp -d -p "$work")
    own=$home/.local/share/vellorin
    HOME=$home game --data-dir "$own" --script "$work/$script" | check "$name/$script" || overflow=1
    # A script that shared leaves its picture in the data folder.
    if [[ -f $own/vellorin.png ]]; then cp "$own/vellorin.png" "$out/$name/share-picture.png"; fi
  done
done
echo "screenshots written to $out"
exit "$overflow"
