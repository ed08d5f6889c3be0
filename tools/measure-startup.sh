#!/usr/bin/env bash
# measure-startup.sh BINARY [BINARY...]
# How long each game takes to start, the builds taking turns round by round so a busy machine
# weighs on them alike:
# - window: from the moment the process is started to the end of its first buffer swap, in a
#   window on a private virtual display (Xvfb, software GL, openbox), on a fresh data folder;
# - headless: the whole of `--headless --frames 3` on a fresh data folder, start to exit.
# The first swap is read by a preloaded shim (tools/startup/first-swap.c), so the game itself
# is not changed and any build can be measured. Prints each run and then the medians.
# ROUNDS (default 11) sets the runs per build and figure.
# Needs Xvfb, openbox and a C compiler: apt-get install xvfb openbox gcc.
set -u
[ $# -ge 1 ] || { echo "usage: $0 BINARY [BINARY...]" >&2; exit 2; }
for tool in Xvfb openbox cc; do
  command -v "$tool" >/dev/null || { echo "$0 needs $tool" >&2; exit 2; }
done
rounds=${ROUNDS:-11}
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/first-swap.so" "$here/startup/first-swap.c" -ldl || exit 1
cc -O2 -o "$work/launch-timed" "$here/startup/launch-timed.c" || exit 1

display=":$((300 + RANDOM % 400))"
Xvfb "$display" -screen 0 1366x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & pids+=($!)
sleep 1

window_run() {  # BINARY: "first-swap-ms total-ms"
  local data; data="$(mktemp -d "$work/data.XXXXXX")"
  env -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null \
    LD_PRELOAD="$work/first-swap.so" VELLORIN_FIRST_SWAP_FILE="$work/swap" \
    "$work/launch-timed" "$work/swap" "$1" --size 540x960 --frames 20 --data-dir "$data" 2>/dev/null
}
headless_run() {  # BINARY: "none total-ms"
  local data; data="$(mktemp -d "$work/data.XXXXXX")"
  "$work/launch-timed" "$work/swap" "$1" --headless --frames 3 --data-dir "$data" 2>/dev/null | tail -1
}

declare -A window headless
for round in $(seq 1 "$rounds"); do
  for i in $(seq 1 $#); do
    bin="${!i}"
    w=$(window_run "$bin" | tail -1); h=$(headless_run "$bin")
    echo "round $round, $bin: first swap ${w%% *} ms (window exits at ${w##* } ms), headless ${h##* } ms"
    window[$i]+="${w%% *} "; headless[$i]+="${h##* } "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | grep -v none | sort -n | awk '{a[NR]=$1} END { if (NR) print a[int((NR+1)/2)]; else print "none" }'; }
echo
echo "build | first swap, median ms | headless --frames 3, median ms | runs"
for i in $(seq 1 $#); do
  echo "${!i} | $(echo "${window[$i]}" | median) | $(echo "${headless[$i]}" | median) | $rounds"
done
