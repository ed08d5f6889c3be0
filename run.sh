#!/usr/bin/env bash
# Quick start: `./run.sh` installs what is missing, builds and plays;
# `./run.sh test` installs, builds and runs the whole test suite.
# Any further arguments after `play` go to the game, e.g. `./run.sh play --fullscreen`.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
usage: ./run.sh [play [game options...] | test | --help]

  play (default)  install the missing Debian packages, build the game and play it in a window;
                  without a display the autoplay bot plays one run headless and tells how it ended
  test            install, build everything and run the whole test suite
  --help          show this and exit (nothing is installed or built)

Keys in the game's window:
  Space, left click   the finger: start the courier running, then turn it round;
                      a click or a touch also presses the menus' buttons
  Esc, Backspace      back: pause, resume, close a window, the exit question
  Enter               the visible menu's main button: Play, Resume, Continue, Play again
  F11, Alt+Enter      full screen and back

The game's own options: build/vellorin --help (after a build), or man vellorin when installed.
The build folder is build/, or $VELLORIN_BUILD_DIR.
TEXT
}

mode=${1:-play}
case "$mode" in
  -h | --help | help)
    usage
    exit 0
    ;;
  play | test) ;;
  *)
    usage >&2
    exit 2
    ;;
esac
[ $# -gt 0 ] && shift

tools/deps.sh

build=${VELLORIN_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DVELLORIN_WERROR=ON >/dev/null

if [ "$mode" = test ]; then
  cmake --build "$build" -j "$jobs"
  exec ctest --test-dir "$build" -j "$jobs" --output-on-failure
fi

cmake --build "$build" -j "$jobs" --target vellorin
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/vellorin" "$@"
fi

echo "No display found: the autoplay bot plays one run headless instead." >&2
# The bot plays on a data folder of its own: its run must not count among the
# player's games, boards or coins.
bot_data=$(mktemp -d)
trap 'rm -rf "$bot_data"' EXIT
# Ten hours of game time, far more than the bot needs to lose its first run (under
# an hour), and a few seconds of the machine's.
"$build/vellorin" --headless --autoplay --runs 1 --frames 2160000 --data-dir "$bot_data" "$@"
