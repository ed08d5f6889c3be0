#!/usr/bin/env bash
# measure-idle-cpu.sh BINARY [BINARY...]
# Share of one core each game takes, all threads, in a real window on a private virtual display
# (Xvfb, software GL, where the swap interval is not honoured) under a window manager, in the
# states where nothing needs drawing or little changes: the main menu, paused, minimised, hidden
# (unmapped), wholly covered by another window, and the main menu again once uncovered.
# The builds take turns, state by state, so a busy machine weighs on them alike.
# Needs Xvfb, xdotool, openbox and xev (x11-utils): apt-get install xvfb xdotool openbox x11-utils.
set -u
[ $# -ge 1 ] || { echo "usage: $0 BINARY [BINARY...]" >&2; exit 2; }
for tool in Xvfb xdotool openbox xev; do
  command -v "$tool" >/dev/null || { echo "$0 needs $tool" >&2; exit 2; }
done
secs=${IDLE_CPU_SECONDS:-5}
size=${IDLE_CPU_SIZE:-540x960}
work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

cores() {  # PID SECONDS: the cores it used meanwhile
  local hz a b; hz=$(getconf CLK_TCK)
  a=$(awk '{print $14+$15}' "/proc/$1/stat"); sleep "$2"; b=$(awk '{print $14+$15}' "/proc/$1/stat")
  awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$2" 'BEGIN { printf "%.3f", (b - a) / hz / s }'
}

# One display, window manager and game per build, each on a save past its first start.
declare -a display game window
for i in $(seq 1 $#); do
  bin="${!i}"
  d=":$((300 + RANDOM % 400 + i))"
  Xvfb "$d" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
  sleep 1
  DISPLAY=$d openbox >/dev/null 2>&1 & pids+=($!)
  data="$work/data$i"
  "$bin" --headless --autoplay --frames 1200 --data-dir "$data" >/dev/null
  sleep 0.5
  DISPLAY=$d ALSOFT_DRIVERS=null "$bin" --size "$size" --data-dir "$data" >/dev/null 2>&1 & game[$i]=$!; pids+=($!)
  display[$i]=$d
done
sleep 6
for i in $(seq 1 $#); do window[$i]=$(DISPLAY=${display[$i]} xdotool search --pid "${game[$i]}" | head -1); done

measure() {  # LABEL: one figure per build, in turn
  local line="$1"
  for i in $(seq 1 ${#game[@]}); do line+=" | $(cores "${game[$i]}" "$secs")"; done
  echo "$line"
}
each() { for i in $(seq 1 ${#game[@]}); do DISPLAY=${display[$i]} "$@" "${window[$i]}"; done; }

header="state"; for i in $(seq 1 $#); do header+=" | ${!i}"; done; echo "$header"
measure "main menu"
for i in $(seq 1 $#); do DISPLAY=${display[$i]} xdotool windowactivate --sync "${window[$i]}" 2>/dev/null; \
  DISPLAY=${display[$i]} xdotool key --window "${window[$i]}" Return; done
sleep 4
for i in $(seq 1 $#); do DISPLAY=${display[$i]} xdotool key --window "${window[$i]}" space; done
sleep 1; measure "play"
for i in $(seq 1 $#); do DISPLAY=${display[$i]} xdotool key --window "${window[$i]}" Escape; done
sleep 2; measure "paused"
each xdotool windowminimize --sync; sleep 1; measure "minimised"
each xdotool windowmap --sync; each xdotool windowunmap --sync; sleep 1; measure "hidden"
each xdotool windowmap --sync; sleep 1
for i in $(seq 1 $#); do DISPLAY=${display[$i]} xev -geometry 1366x768+0+0 >/dev/null 2>&1 & pids+=($!); done
sleep 1.5; measure "covered"
