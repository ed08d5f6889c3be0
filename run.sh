#!/usr/bin/env bash
# Quick start: `./run.sh` installs what is missing, builds and plays;
# `./run.sh test` installs, builds and runs the whole test suite.
# Any further arguments after `play` go to the game, e.g. `./run.sh play --fullscreen`.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
[ $# -gt 0 ] && shift

tools/deps.sh

build=${VELLORIN_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DVELLORIN_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

case "$mode" in
  play)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: running the game headless with the autoplay bot instead." >&2
      exec "$build/vellorin" --headless --autoplay --frames 3600 "$@"
    fi
    exec "$build/vellorin" "$@"
    ;;
  test)
    exec ctest --test-dir "$build" -j "$jobs" --output-on-failure
    ;;
  *)
    echo "usage: ./run.sh [play [game flags...] | test]" >&2
    exit 2
    ;;
esac
