# Sourced by the window tests' scripts, run under xvfb-run: a window manager
# on the virtual display and a few verbs to start the game, press its keys
# and read its window back from X. GAME, DATA, CONFIG and LOG are set by the test.
openbox >/dev/null 2>&1 &
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || [ $tries -ge 100 ]; do
  sleep 0.1; tries=$((tries + 1))
done

# start [GAME OPTIONS...]: the game on its own data, its window found once
# the main menu is up. A loaded machine may take seconds to get there, and a
# window read before then may not yet have the place or the full screen the
# game restores.
starts=0
start() {
  starts=$((starts + 1))
  menu_log=$LOG.$starts.analytics
  case " $* " in
    *" --analytics-log "*) menu_log= ;;
  esac
  XDG_CONFIG_HOME="$CONFIG" ALSOFT_DRIVERS=null "$GAME" --mute --data-dir "$DATA" \
    ${menu_log:+--analytics-log "$menu_log"} "$@" >>"$LOG.out" 2>>"$LOG.err" &
  game=$!
  [ -n "$menu_log" ] && wait_for Main_Menu "$menu_log" 60
  # A software GL driver makes the game open its window twice (the first one
  # asked for multisampling): the window is the one still there a while later.
  window=
  tries=0
  while [ $tries -lt 300 ]; do
    sleep 0.2; tries=$((tries + 1))
    found=$(xdotool search --onlyvisible --name '^Vellorin$' 2>/dev/null | tail -1)
    [ -n "$found" ] && [ "$found" = "$window" ] && xwininfo -id "$found" >/dev/null 2>&1 && break
    window=$found
  done
  settle
}

# "x y width height" of the window's inside, as X has it.
place() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

# Waits until the window has kept its place for a few looks in a row.
settle() {
  last=$(place); same=0; tries=0
  while [ $same -lt 3 ] && [ $tries -lt 50 ]; do
    sleep 0.1; tries=$((tries + 1))
    now=$(place)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
  done
}

# press KEY: a key to the window, then waits for what it does to the window.
press() {
  before=$(place); tries=0
  xdotool key --window "$window" "$1"
  while [ "$(place)" = "$before" ] && [ $tries -lt 300 ]; do sleep 0.1; tries=$((tries + 1)); done
  settle
}

# wait_for TEXT FILE SECONDS: until the file holds the text, or the time is up.
wait_for() {
  tries=0
  until grep -q "$1" "$2" 2>/dev/null || [ $tries -ge $(($3 * 10)) ]; do sleep 0.1; tries=$((tries + 1)); done
}

# Quits as the window manager's close would, saving on the way out.
stop() {
  kill -TERM "$game"
  wait "$game"
}
