# Shared by the smoke tests of the real program: a private X server (with a window manager when
# asked), the program started in it, and small helpers to look at the screen and drive it.
# A test sets `out` (its screenshot folder) and sources this file.

fail() {
  echo "FAIL: $*" >&2
  if [[ -s "${work:-}/game.log" ]]; then
    echo "The program's output:" >&2
    cat "$work/game.log" >&2
  fi
  exit 1
}

now() { date +%s.%N; }
# Arithmetic on decimals: calc prints a result, holds tells whether a comparison holds.
calc() { awk "BEGIN { print $1 }"; }
holds() { awk "BEGIN { exit !($1) }"; }
shot() { import -window root "$out/$1.png"; }
# The colour of a screen pixel of a screenshot, as "r,g,b".
pixel() {
  /usr/bin/convert "$out/$1.png" -format \
    "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# The windows whose title is exactly the given one.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null || true; }
# A window's geometry as one line; empty once the window is gone.
geometry() { { xdotool getwindowgeometry --shell "$1" 2> /dev/null || true; } | tr '\n' ' '; }

# A private X server, runtime folder and settings folder: nothing of the user's is touched.
# Sets work and DISPLAY; cleans up on exit.
start_x_server() {
  mkdir -p "$out"
  rm -f "$out"/*.png
  work=$(mktemp -d)
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb=$!
  game=""
  wm=""
  trap cleanup EXIT
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
  done
  export DISPLAY=":$(cat "$work/display")"
}

cleanup() {
  [[ -n "${game:-}" ]] && kill "$game" 2> /dev/null || true
  [[ -n "${wm:-}" ]] && kill "$wm" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}

# Starts the openbox window manager on the private X server when the test runs under one
# (window_manager=openbox), and waits until it has taken the screen; sets wm.
start_window_manager() {
  [[ "${window_manager:-}" == openbox ]] || return 0
  openbox > "$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && return 0
    sleep 0.05
  done
  fail "openbox did not take the screen"
}

# Where a window's client area lies on the screen: "x y width height".
client_box() {
  xwininfo -id "$1" 2> /dev/null | awk '/Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { if (x != "") print x, y, w, h }'
}
# Where a window's frame lies: "x y width height", the client area with the borders and title
# bar the window manager draws around it. Under a window manager, nothing until it has framed
# the window; without one the frame is the client area.
frame_box() {
  local client extents x y w h left right top bottom
  client=$(client_box "$1")
  [[ -n "$client" ]] || return 0
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.* = //p' | tr -d ',')
  if [[ -z "$extents" ]]; then
    [[ -n "${wm:-}" ]] && return 0
    extents="0 0 0 0"
  fi
  read -r x y w h <<< "$client"
  read -r left right top bottom <<< "$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# Waits for a window's frame to stand with its top-left corner at "x y"; fails with where it
# stands instead.
expect_frame_at() {
  local box=""
  for _ in $(seq 100); do
    box=$(frame_box "$2")
    [[ "$box" == "$3 "* ]] && return 0
    sleep 0.05
  done
  fail "the $1's frame stands at (${box:-no frame}), not at ($3)"
}

# Starts the program with the arguments given; sets game and started.
start_game() {
  started=$(now)
  "$program" "$@" > "$work/game.log" 2>&1 &
  game=$!
}

# The process that the program started as its successor (Game > New): the program, running
# on this test's display, other than the process given. Empty when there is none.
successor_of() {
  local exe link pid
  exe=$(readlink -f "$program")
  while read -r link; do
    pid=$(basename "$(dirname "$link")")
    [[ "$pid" != "$1" ]] || continue
    tr '\0' '\n' < "/proc/$pid/environ" 2> /dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
  done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$exe" 2> /dev/null)
  return 0
}

# Ends a process that is not a child of the test (a successor) by its id, and waits until it
# is gone.
end_successor() {
  kill "$1" 2> /dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$1" 2> /dev/null || return 0
    sleep 0.05
  done
  fail "process $1 did not end"
}

# Waits for the main window and the Sensors window; sets main and sensors. Skips the borderless
# 640 x 480 startup screen (twice that at QT_SCALE_FACTOR=2), which shares the main window's
# title.
wait_for_game_windows() {
  local scale=${QT_SCALE_FACTOR:-1}
  local startup_size="WIDTH=$((640 * scale)) HEIGHT=$((480 * scale))"
  main=""
  sensors=""
  for _ in $(seq 400); do
    for w in $(windows_named Quorvane); do
      local where
      where=$(geometry "$w")
      [[ -n "$where" && "$where" != *"$startup_size"* ]] && main=$w
    done
    sensors=$(windows_named Sensors | head -n 1)
    [[ -n "$main" && -n "$sensors" ]] && break
    sleep 0.02
  done
  [[ -n "$main" && -n "$sensors" ]] || fail "main window or Sensors window missing"
}

# Whether the program ends within a few seconds.
ended() {
  for _ in $(seq 50); do
    kill -0 "$game" 2> /dev/null || return 0
    sleep 0.05
  done
  return 1
}

# Closes a window as its close box does and expects the program to end.
close_and_expect_end() {
  "$closer" "$1" || fail "could not send the close request"
  if ! ended; then
    # Seen about once in twenty runs under Xvfb: the first request never reaches the program's
    # event loop. A player would click the close box again; so does the test, and says so.
    echo "note: the first close request went unanswered; asking again" >&2
    "$closer" "$1" || fail "could not send the close request"
    ended || fail "the program did not end"
  fi
  wait "$game" || fail "the program ended with status $?"
  game=""
}
